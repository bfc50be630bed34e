#include "platform/qt/QtSoundPlayer.h"

#include <QFileInfo>
#include <QSoundEffect>

#include <algorithm>
#include <optional>

namespace vp {

namespace {

// The URL of an existing local file or resource named by the path; nothing otherwise, so that
// no effect is made for it and nothing is fetched from the network.
std::optional<QUrl> soundSource(const std::string& path) {
    const QString text = QString::fromStdString(path);
    if (text.startsWith(QLatin1String(":/"))) {
        if (!QFileInfo(text).isFile()) return std::nullopt;
        return QUrl(QLatin1String("qrc") + text);
    }
    const QUrl url(text);
    if (url.scheme() == QLatin1String("qrc")) {
        if (!QFileInfo(QLatin1Char(':') + url.path()).isFile()) return std::nullopt;
        return url;
    }
    if (!url.isLocalFile() && !url.scheme().isEmpty()) return std::nullopt;
    const QFileInfo file(url.isLocalFile() ? url.toLocalFile() : text);
    if (text.isEmpty() || !file.isFile()) return std::nullopt;
    return QUrl::fromLocalFile(file.absoluteFilePath());
}

// An effect whose file could not be read is made anew, in case the file has since been mended.
bool isUsable(const QSoundEffect& player) {
    return player.status() == QSoundEffect::Loading || player.status() == QSoundEffect::Ready;
}

}  // namespace

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

bool QtSoundPlayer::isLoading() const {
    return std::any_of(effects_.begin(), effects_.end(), [](const Effect& held) {
        return held.player->status() == QSoundEffect::Loading;
    });
}

void QtSoundPlayer::play(const std::string& path) {
    const std::optional<QUrl> source = soundSource(path);
    if (!source) return;
    ++plays_;

    auto effect = std::find_if(effects_.begin(), effects_.end(),
                               [&](const Effect& held) { return held.source == *source; });
    if (effect != effects_.end() && isUsable(*effect->player)) {
        effect->lastPlay = plays_;
        effect->player->stop();
        effect->player->play();
        return;
    }
    if (effect != effects_.end()) {
        effects_.erase(effect);
    } else if (effects_.size() >= kMaxEffects) {
        effects_.erase(std::min_element(
            effects_.begin(), effects_.end(),
            [](const Effect& a, const Effect& b) { return a.lastPlay < b.lastPlay; }));
    }
    auto player = std::make_unique<QSoundEffect>();
    player->setSource(*source);
    player->play();
    effects_.push_back({*source, std::move(player), plays_});
}

}  // namespace vp
