#pragma once

#include <QByteArray>
#include <QIODevice>

namespace vp {

// The samples an audio sink pulls: the tone last given, once, then nothing until the next one.
// A new tone replaces what is left of the one before, so at most one tone is ever waiting.
class ToneFeed : public QIODevice {
    Q_OBJECT

public:
    explicit ToneFeed(QObject* parent = nullptr);

    // Starts the tone from its beginning and tells a waiting sink that there is more to read.
    void setTone(const QByteArray& samples);
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QByteArray tone_;
    qint64 position_ = 0;
};

}  // namespace vp
