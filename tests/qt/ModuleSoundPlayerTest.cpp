/*
 * Follows a player from its first key to the loading of its sound module, and through the ways in
 * which that loading fails or never happens. Each play hands over a callback that notes its
 * answer, so a test can tell a refusal given at once from an answer that comes with the load. A
 * load needs loadAfterFirstPaint, a shown window and a running event loop, in that order. What
 * came of it is then read from isLoaded, the log and the list of files mapped into the process.
 */
#include "platform/qt/sound/ModuleSoundPlayer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "resources/Resources.h"
#include "tests/qt/support/NoSoundServer.h"

namespace vp {
namespace {

struct RecordingLog : Log {
    // One element for each call, so the size of the list tells how often something was logged.
    void log(TextView line) override { lines.emplace_back(line); }
    std::vector<Text> lines;
};

// Whether a file whose name holds the text is mapped into this process.
bool mapped(const char* name) {
    // The name is searched for in the whole listing, so part of a file name is enough. If the
    // listing cannot be opened, the answer is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains(name);
}

// What a player answered, in the order the answers came.
struct Answers {
    // Every callback shares the one list and keeps it alive, so a player may still hold one after
    // its Answers is gone. That can happen in the first test, where the answers are declared after
    // the player and so destroyed before it.
    SoundPlayer::Played next() {
        return [answers = answers_](bool played) { answers->push_back(played); };
    }
    const std::vector<bool>& got() const { return *answers_; }

private:
    std::shared_ptr<std::vector<bool>> answers_ = std::make_shared<std::vector<bool>>();
};

// Runs events for the whole time given, even if the load is done earlier, so it also serves the
// tests that expect nothing to happen.
void paintAndWait(QWidget& window, int milliseconds) {
    window.show();
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

const std::string kKeyTone = ":/sounds/5.wav";

class ModuleSoundPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(kNoSoundServer);
        ASSERT_TRUE(folder.isValid());
        initResources();
    }

    QTemporaryDir folder;
    RecordingLog log;
    QWidget window;
};

TEST_F(ModuleSoundPlayerTest, TheSoundSystemIsLoadedOnlyOnceTheWindowIsPainted) {
    // The checks below rest on the libraries being absent, which proves nothing once an earlier
    // test in the same process has mapped them.
    if (mapped("libQt6Multimedia") || mapped(VP_SOUND_MODULE_NAME)) {
        GTEST_SKIP() << "the sound module is loaded already (tests run in one process)";
    }
    ModuleSoundPlayer player(log, {QStringLiteral(VP_SOUND_MODULE_PATH)});
    player.loadAfterFirstPaint(&window);
    // A key before the module is there is kept for it, and not answered yet.
    Answers early;
    player.play(kKeyTone, early.next());
    // The window is not shown yet, so this shows that running the event loop alone does not start
    // the load.
    QCoreApplication::processEvents();
    EXPECT_TRUE(early.got().empty());
    EXPECT_FALSE(player.isLoaded());
    EXPECT_FALSE(mapped("libQt6Multimedia"));
    EXPECT_FALSE(mapped("libpulse"));
    EXPECT_FALSE(mapped(VP_SOUND_MODULE_NAME));

    window.show();
    QDeadlineTimer deadline(10000);
    // Ends as soon as the module is loaded; the ten seconds are only the limit for a slow machine.
    while (!player.isLoaded() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_TRUE(player.isLoaded());
    EXPECT_TRUE(mapped(VP_SOUND_MODULE_NAME));
    EXPECT_TRUE(mapped("libQt6Multimedia"));
    EXPECT_TRUE(log.lines.empty());
    // Missing files are still refused once the module is there, at once.
    Answers missing;
    player.play(":/sounds/missing.wav", missing.next());
    // No events are run between the call and this check, so the refusal must come from within play
    // itself.
    EXPECT_EQ(missing.got(), std::vector<bool>{false});
}

TEST_F(ModuleSoundPlayerTest, KeysBeforeTheModuleIsLoadedAreHeardOnceItIsTheLatestOnly) {
    const QString path = QStringLiteral(VP_RECORDING_SOUND_MODULE);
    // The first path does not exist, so the module has to come from the second. The empty log at
    // the end shows that a path passed over is not reported when a later one works.
    ModuleSoundPlayer player(log, {folder.filePath("missing.so"), path});
    player.loadAfterFirstPaint(&window);
    Answers answers;
    // Key 2 replaces key 1 and key 3 replaces key 2, which gives two false answers at once. Only
    // key 3 is still waiting when the window is painted.
    for (const char* key : {"1", "2", "3"}) {
        player.play(std::string(":/sounds/") + key + ".wav", answers.next());
    }
    // Those replaced are not played, and say so at once; the latest waits for the module.
    EXPECT_EQ(answers.got(), (std::vector<bool>{false, false}));
    paintAndWait(window, 200);
    ASSERT_TRUE(player.isLoaded());
    EXPECT_EQ(answers.got(), (std::vector<bool>{false, false, true}));
    player.play(":/sounds/4.wav", answers.next());
    EXPECT_EQ(answers.got(), (std::vector<bool>{false, false, true, true}));

    using Calls = const std::vector<std::string>* (*)();
    // The library is in the process already, so this reaches the loaded copy and its record of
    // calls. resolve gives an untyped pointer, so the cast must match the function's real
    // signature.
    const auto recorded =
        reinterpret_cast<Calls>(QLibrary(path).resolve("vp_recorded_sound_calls"));
    ASSERT_NE(recorded, nullptr);
    // Every key tone prepared first, then the last key before the load, then the one after.
    EXPECT_EQ(*recorded(), (std::vector<std::string>{"prepare 12", "play :/sounds/3.wav",
                                                     "play :/sounds/4.wav"}));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ModuleSoundPlayerTest, WithoutItsModuleTheProgramIsSilentAndSaysWhyOnce) {
    const QString garbage = folder.filePath("vantopad-sound.so");
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a shared object");
    // Closing writes out the buffered text, so the loader finds the garbage and not an empty file.
    file.close();
    struct Case {
        QStringList paths;
        const char16_t* why;
    };
    // The cases get one step further each time: no file is found, a file is found but is no
    // library, and a library loads but lacks the function that makes the module.
    for (const Case& c : {
             Case{{folder.filePath("missing.so"), folder.filePath("nor-this.so")}, u"missing"},
             Case{{folder.filePath("missing.so"), garbage}, u"cannot be loaded"},
             Case{{QStringLiteral(VP_SOUND_MODULE_WITHOUT_FACTORY)},
                  u"has no vp_create_sound_module"},
         }) {
        SCOPED_TRACE(c.paths.join(' ').toStdString());
        log.lines.clear();
        QWidget painted;
        ModuleSoundPlayer player(log, c.paths);
        Answers answers;
        // Refused at once, as no load has been asked for yet. The key after loadAfterFirstPaint
        // may wait for the load, and three more follow its failure: 1 + 1 + 3 gives the five
        // answers checked below.
        player.play(kKeyTone, answers.next());
        player.loadAfterFirstPaint(&painted);
        player.play(kKeyTone, answers.next());
        paintAndWait(painted, 300);
        for (int i = 0; i < 3; ++i) player.play(kKeyTone, answers.next());
        // Also the key kept for a module that then could not be loaded is not played.
        EXPECT_EQ(answers.got(), std::vector<bool>(5, false));
        EXPECT_FALSE(player.isLoaded());
        // Asking again comes before the log is counted, so the single line also shows that a
        // repeated failure is not logged twice.
        EXPECT_FALSE(player.load());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines.front().find(c.why), Text::npos) << toUtf8(log.lines.front());
        // With 0 as the start position rfind can match only at the beginning, so this tests for a
        // prefix.
        EXPECT_EQ(log.lines.front().rfind(u"key sounds are off: ", 0), 0u);
    }
}

TEST_F(ModuleSoundPlayerTest, APlayerGoneBeforeTheFirstPaintLoadsNothing) {
    const bool loadedBefore = mapped(VP_SOUND_MODULE_NAME);
    {
        // The inner scope ends the player while its load is still pending, before the window is
        // first painted.
        ModuleSoundPlayer early(log, {QStringLiteral(VP_SOUND_MODULE_PATH)});
        early.loadAfterFirstPaint(&window);
        early.play(kKeyTone, [](bool) {});
    }
    paintAndWait(window, 300);
    // Nothing that would wait for the paint on behalf of the player may stay behind as a child of
    // the window.
    EXPECT_TRUE(window.findChildren<QObject*>().isEmpty());
    EXPECT_TRUE(log.lines.empty());
    // A module mapped by an earlier test would still be listed, so its absence is checked only if
    // it was absent at the start.
    if (!loadedBefore) {
        EXPECT_FALSE(mapped(VP_SOUND_MODULE_NAME));
    }
}

// Without loadAfterFirstPaint there is no load to wait for, so the key is refused at once and not
// kept. Painting a window the player was never given does not start a load either.
TEST_F(ModuleSoundPlayerTest, APlayerNeverAskedToLoadPlaysNothing) {
    ModuleSoundPlayer player(log, {QStringLiteral(VP_SOUND_MODULE_PATH)});
    Answers answers;
    player.play(kKeyTone, answers.next());
    EXPECT_EQ(answers.got(), std::vector<bool>{false});
    paintAndWait(window, 100);
    EXPECT_FALSE(player.isLoaded());
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace vp
