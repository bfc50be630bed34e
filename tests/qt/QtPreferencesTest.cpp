#include "platform/qt/QtPreferences.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "core/Defaults.h"

namespace vp {
namespace {

class QtPreferencesTest : public testing::Test {
protected:
    QString folder() const { return directory.path() + "/vantopad"; }
    QString suitePath() const { return folder() + "/com.vantopadDefaults.ini"; }

    // Runs the probe as a second process and answers what it printed.
    QString probe(const QStringList& arguments) {
        QProcess process;
        process.start(VP_TEST_HELPER_DIR "/prefs_probe", QStringList{folder()} + arguments);
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished(5000);
            ADD_FAILURE() << "probe did not finish";
        }
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    void writeRaw(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(folder());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readRaw(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir directory;
    QtPreferences preferences{folder()};
};

TEST_F(QtPreferencesTest, ValuesReadBackExactlyAsWrittenAndAbsentReadsAsAbsent) {
    const Text texts[] = {u"555-123-4567", u"", u"YES", u"true", u"\"quoted\" \\ back=slash",
                          u"two\nlines\r\t", u"\u00e9\u4e2d\U0001F4DE\u05e9", u"  padded  ",
                          u"[General]", u"#not a comment", u"\x01\x7f"};
    auto suite = preferences.suiteNamed(kSharedSuiteName);
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), std::nullopt);
    for (const Text& text : texts) {
        suite->setObject(text, kLastNumberKey);
        EXPECT_EQ(preferences.suiteNamed(kSharedSuiteName)->objectForKey(kLastNumberKey),
                  PreferenceValue(text))
            << toUtf8(text);
    }
    auto defaults = preferences.standardUserDefaults();
    defaults->setObject(false, kSoundKey);
    EXPECT_EQ(defaults->objectForKey(kSoundKey), PreferenceValue(false));
    defaults->setObject(true, kSoundKey);
    EXPECT_EQ(preferences.standardUserDefaults()->objectForKey(kSoundKey), PreferenceValue(true));
    EXPECT_EQ(suite->objectForKey(kSoundKey), std::nullopt);  // the stores are apart
    EXPECT_EQ(defaults->objectForKey(kLastNumberKey), std::nullopt);
}

TEST_F(QtPreferencesTest, OtherKeysAndUnknownLinesSurviveAWrite) {
    writeRaw(suitePath(), "# kept\n[General]\nopenedYet056=\"old\"\nsomething odd\nlastNumber=1\n"
                          "lastNumber=2\n");
    auto suite = preferences.suiteNamed(kSharedSuiteName);
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), PreferenceValue(Text(u"1")));
    suite->setObject(Text(u"555"), kLastNumberKey);
    EXPECT_EQ(readRaw(suitePath()),
              "# kept\n[General]\nopenedYet056=\"old\"\nsomething odd\nlastNumber=\"555\"\n");
    EXPECT_EQ(suite->objectForKey(kEarlierReleaseNoteShownKey), PreferenceValue(Text(u"old")));
}

TEST_F(QtPreferencesTest, ADamagedFileReadsAsAbsentAndIsKeptWholeBesideTheNewOne) {
    const QByteArray damaged("lastNumber=\"5\"\n\0\xff\xfe binary", 26);
    writeRaw(suitePath(), damaged);
    auto suite = preferences.suiteNamed(kSharedSuiteName);
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), std::nullopt);
    EXPECT_EQ(readRaw(suitePath()), damaged);  // reading changes nothing

    suite->setObject(Text(u"555"), kLastNumberKey);
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), PreferenceValue(Text(u"555")));
    const QStringList kept = QDir(folder()).entryList({"com.vantopadDefaults.ini.damaged-*"});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readRaw(folder() + "/" + kept.front()), damaged);
}

TEST_F(QtPreferencesTest, AnUnreadableFileReadsAsAbsentAndRefusesWrites) {
    QDir().mkpath(suitePath());  // a folder where the file should be
    auto suite = preferences.suiteNamed(kSharedSuiteName);
    suite->setObject(Text(u"555"), kLastNumberKey);
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), std::nullopt);
    EXPECT_TRUE(QFileInfo(suitePath()).isDir());
}

TEST_F(QtPreferencesTest, AWriteThatCannotBeSavedLeavesNothingBehind) {
    {
        QFile blocker(directory.path() + "/vantopad");  // a file where the folder should be
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a folder");
    }
    auto defaults = preferences.standardUserDefaults();
    defaults->setObject(true, kSoundKey);
    EXPECT_EQ(defaults->objectForKey(kSoundKey), std::nullopt);
    EXPECT_EQ(readRaw(directory.path() + "/vantopad"), "not a folder");
}

TEST_F(QtPreferencesTest, SuiteNamesThatAreNotPlainFileNamesKeepNothing) {
    for (const char* name : {"../escape", "a/b", "", ".hidden", "x\ny"}) {
        auto suite = preferences.suiteNamed(name);
        suite->setObject(Text(u"1"), kLastNumberKey);
        EXPECT_EQ(suite->objectForKey(kLastNumberKey), std::nullopt) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(directory.path() + "/escape.ini"));
}

TEST_F(QtPreferencesTest, FolderFollowsXdgConfigHome) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", directory.path().toUtf8());
    EXPECT_EQ(QtPreferences::defaultFolder(), directory.path() + "/vantopad");
    qputenv("XDG_CONFIG_HOME", "relative/path");
    EXPECT_EQ(QtPreferences::defaultFolder(), QDir::homePath() + "/.config/vantopad");
    qputenv("XDG_CONFIG_HOME", saved);
}

// Another process's write must be seen by this process's next read, every time, even when two
// values of the same length follow each other within a millisecond or two, and from the very
// first write that creates the file.
TEST_F(QtPreferencesTest, EachProcessSeesTheOthersLastWriteEveryTime) {
    EXPECT_EQ(probe({kSharedSuiteName, "read", kLastNumberKey}), "(absent)");
    probe({kSharedSuiteName, "write", kLastNumberKey, "000-0000"});
    EXPECT_EQ(preferences.suiteNamed(kSharedSuiteName)->objectForKey(kLastNumberKey),
              PreferenceValue(Text(u"000-0000")));
    for (int round = 0; round < 100; ++round) {
        const QString mine = QString("555-%1").arg(round, 4, 10, QChar('0'));
        const QString theirs = QString("777-%1").arg(round, 4, 10, QChar('0'));
        const QString first = QString("444-%1").arg(round, 4, 10, QChar('0'));
        preferences.suiteNamed(kSharedSuiteName)->setObject(first.toStdU16String(), kLastNumberKey);
        preferences.suiteNamed(kSharedSuiteName)->setObject(mine.toStdU16String(), kLastNumberKey);
        ASSERT_EQ(probe({kSharedSuiteName, "read", kLastNumberKey}), "text:" + mine);
        probe({kSharedSuiteName, "write", kLastNumberKey, theirs});
        ASSERT_EQ(preferences.suiteNamed(kSharedSuiteName)->objectForKey(kLastNumberKey),
                  PreferenceValue(theirs.toStdU16String()))
            << "round " << round;
    }
    probe({"standard", "writebool", kSoundKey, "false"});
    EXPECT_EQ(preferences.standardUserDefaults()->objectForKey(kSoundKey), PreferenceValue(false));
}

}  // namespace
}  // namespace vp
