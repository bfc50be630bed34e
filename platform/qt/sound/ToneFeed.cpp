#include "platform/qt/sound/ToneFeed.h"

#include <algorithm>
#include <cstring>

namespace vp {

ToneFeed::ToneFeed(QObject* parent) : QIODevice(parent) { open(QIODevice::ReadOnly); }

void ToneFeed::setTone(const QByteArray& samples) {
    tone_ = samples;
    position_ = 0;
    // A sink in pull mode stops asking once a read comes back empty; this wakes it.
    emit readyRead();
}

qint64 ToneFeed::bytesAvailable() const {
    return tone_.size() - position_ + QIODevice::bytesAvailable();
}

qint64 ToneFeed::readData(char* data, qint64 maxSize) {
    const qint64 count = std::min(maxSize, qint64(tone_.size()) - position_);
    if (count <= 0) return 0;
    std::memcpy(data, tone_.constData() + position_, std::size_t(count));
    position_ += count;
    return count;
}

qint64 ToneFeed::writeData(const char* /*data*/, qint64 /*maxSize*/) { return -1; }

}  // namespace vp
