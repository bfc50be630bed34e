/*
 * Stands in for a sound player until the module holding the real one is loaded.
 * loadAfterFirstPaint() looks for the module's file and puts off load(), which resolves the
 * factory, has the new player prepare the folder's sounds and hands it the one play kept
 * meanwhile. state_ decides what play() does: forward when Loaded, keep when Waiting, answer false
 * otherwise. Failed is final, and fail() is the one way into it.
 */
#include "platform/qt/sound/ModuleSoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/qt/ui/AfterFirstPaint.h"

namespace vp {

QStringList ModuleSoundPlayer::modulePaths() {
    const QString program = QCoreApplication::applicationDirPath();
    const QString file = QStringLiteral(VP_SOUND_MODULE_FILE);
    return {QDir(program).filePath(file),
            QDir::cleanPath(program + QStringLiteral("/" VP_SOUND_MODULE_FROM_PROGRAM "/") + file)};
}

ModuleSoundPlayer::ModuleSoundPlayer(Log& log, QStringList paths)
    : log_(log), paths_(std::move(paths)) {}

// The module stays loaded to the process's end: its player's thread may outlive the player.
ModuleSoundPlayer::~ModuleSoundPlayer() = default;

void ModuleSoundPlayer::play(const std::string& path, Played played) {
    switch (state_) {
        case State::Loaded:
            module_->play(path, std::move(played));
            return;
        case State::Waiting: {
            // Played once the module is loaded; a later play replaces it.
            std::optional<Waiting> replaced =
                std::exchange(waiting_, Waiting{path, std::move(played)});
            if (replaced) replaced->played(false);
            return;
        }
        // Before loadAfterFirstPaint() has found the module nothing is kept: with no load on its
        // way, a stored play might go unanswered.
        case State::Unasked:
        case State::Failed:
            break;
    }
    played(false);
}

void ModuleSoundPlayer::loadAfterFirstPaint(QWidget* window, const QString& folder) {
    // Only looked for now, which costs a look at the file system; loaded after the paint.
    if (state_ != State::Unasked || !find()) return;
    state_ = State::Waiting;
    // The paint may come after the player is gone; alive_ ends with it, so the weak pointer tells
    // before any member is touched.
    AfterFirstPaint::call(window, [this, folder, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) load(folder);
    });
}

bool ModuleSoundPlayer::load(const QString& folder) {
    if (state_ == State::Loaded) return true;
    if (state_ == State::Failed || (state_ == State::Unasked && !find())) return false;
    // QLibrary's destructor does not unload, so the module's code stays in place for module_ when
    // this local ends.
    QLibrary library(found_);
    if (!library.load()) {
        fail(QStringLiteral("the sound module cannot be loaded: %1").arg(library.errorString()));
        return false;
    }
    const auto factory =
        reinterpret_cast<SoundModuleFactory>(library.resolve(kSoundModuleFactoryName));
    if (!factory) {
        fail(QStringLiteral("the sound module %1 has no %2")
                 .arg(found_, QLatin1String(kSoundModuleFactoryName)));
        return false;
    }
    module_.reset(factory());
    state_ = State::Loaded;

    std::vector<std::string> paths;
    const QDir sounds(folder);
    for (const QString& name : sounds.entryList({QStringLiteral("*.wav")}, QDir::Files)) {
        paths.push_back(sounds.filePath(name).toStdString());
    }
    // Prepared before the kept play is handed on, so with QtSoundPlayer the decoding is queued
    // ahead of it.
    module_->prepare(paths);
    if (std::optional<Waiting> waiting = std::exchange(waiting_, std::nullopt)) {
        module_->play(waiting->path, std::move(waiting->played));
    }
    return true;
}

bool ModuleSoundPlayer::find() {
    for (const QString& path : std::as_const(paths_)) {
        if (QFileInfo(path).isFile()) {
            found_ = path;
            return true;
        }
    }
    fail(QStringLiteral("the sound module is missing (looked for %1)")
             .arg(paths_.join(QStringLiteral(", "))));
    return false;
}

void ModuleSoundPlayer::fail(const QString& why) {
    // Set before the kept play is answered: a play made from that callback is then refused at once
    // instead of landing in waiting_, which nothing would take up again.
    state_ = State::Failed;
    log_.log(QStringLiteral("key sounds are off: %1").arg(why).toStdU16String());
    if (std::optional<Waiting> waiting = std::exchange(waiting_, std::nullopt)) {
        waiting->played(false);
    }
}

}  // namespace vp
