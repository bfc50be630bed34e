#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

#include "platform/SoundPlayer.h"
#include "platform/qt/sound/SoundModule.h"

class QWidget;

namespace vp {

class Log;

// The program's sound player: the sound system itself (QtMultimedia and the sound server's
// library) is in the sound module, which this player loads once the window has been painted for
// the first time and then hands every play. A play asked for before then is kept, the latest
// one only, and played once the module is there (one it replaced is answered not played at
// once). Where the module is missing or cannot be loaded, the program stays silent: one line
// says why, and every play is answered not played.
class ModuleSoundPlayer : public SoundPlayer {
public:
    // The module's file name, and where it is looked for: beside the program (the build tree),
    // then where the package installs it, relative to the program.
    static QStringList modulePaths();

    explicit ModuleSoundPlayer(Log& log, QStringList paths = modulePaths());
    ~ModuleSoundPlayer() override;
    ModuleSoundPlayer(const ModuleSoundPlayer&) = delete;
    ModuleSoundPlayer& operator=(const ModuleSoundPlayer&) = delete;

    void play(const std::string& path, Played played) override;
    // Loads the module once the window has been painted for the first time, and has it prepare
    // every ".wav" of the folder. Until then nothing of the sound system is loaded.
    void loadAfterFirstPaint(QWidget* window, const QString& folder = QStringLiteral(":/sounds"));
    // Loads the module now (loadAfterFirstPaint calls it); whether it is there.
    bool load(const QString& folder = QStringLiteral(":/sounds"));

    // For tests: whether the module has been loaded and made a player.
    bool isLoaded() const { return module_ != nullptr; }

private:
    enum class State { Unasked, Waiting, Loaded, Failed };

    bool find();
    void fail(const QString& why);

    Log& log_;
    QStringList paths_;
    QString found_;
    State state_ = State::Unasked;
    std::unique_ptr<SoundModule> module_;
    struct Waiting {
        std::string path;
        Played played;
    };

    std::optional<Waiting> waiting_;  // the latest play asked for before the module
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vp
