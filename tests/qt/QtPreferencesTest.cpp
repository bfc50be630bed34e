/*
 * Exercises the settings store against real files in a temporary folder that each test gets
 * afresh, together with a log whose lines it can inspect. Values go in through setObject and come
 * back through objectForKey, while writeRaw and readRaw go round the store to plant or compare the
 * file's exact bytes. Some tests add a second process, the probe or flock(1), or a small mounted
 * file system, to check sharing, locking and failed writes. Refused writes are judged by the bytes
 * left, the value read next or the lines logged. Tests that need flock, /proc or a mount skip
 * themselves without it.
 */
#include "platform/qt/storage/QtPreferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/Defaults.h"
#include "platform/Log.h"
#include "tests/qt/support/SmallFileSystem.h"

namespace vp {
namespace {

class RecordingLog : public Log {
public:
    void log(TextView line) override { lines.push_back(toUtf8(line)); }
    // No lock guards this, so a test that writes from a second thread must join it before looking
    // here.
    std::vector<std::string> lines;
};

class QtPreferencesTest : public testing::Test {
protected:
    // Not created by the fixture, so tests that write through the store without writeRaw also
    // require the store to make the folder itself.
    QString folder() const { return directory.path() + "/vantopad"; }
    QString suitePath() const { return folder() + "/com.vantopadDefaults.ini"; }

    // Runs the probe as a second process and answers what it printed.
    QString probe(const QStringList& arguments) {
        QProcess process;
        // The folder goes first, so that both processes work on the same files.
        process.start(VP_TEST_HELPER_DIR "/prefs_probe", QStringList{folder()} + arguments);
        // A probe that never started lands here too, since waitForFinished then answers false as
        // well. The failure is recorded without leaving the function, because ASSERT cannot be
        // used where a value is returned.
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished(5000);
            ADD_FAILURE() << "probe did not finish";
        }
        // Trimming drops the line end, but also a value's own outer blanks, so padded values
        // cannot be checked through the probe.
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    void writeRaw(const QString& path, const QByteArray& bytes) {
        // Only folder() is made here; a test that writes elsewhere must make that folder first. A
        // failed ASSERT below leaves just this helper, and the test goes on.
        QDir().mkpath(folder());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readRaw(const QString& path) {
        QFile file(path);
        // A missing file and an empty one both give empty bytes, so comparing with an empty array
        // cannot tell them apart.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The order of these three matters: the store is built from the folder and the log, so both
    // must exist before it and outlive it.
    QTemporaryDir directory;
    RecordingLog log;
    QtPreferences preferences{folder(), &log};
};

TEST_F(QtPreferencesTest, ValuesReadBackExactlyAsWrittenAndAbsentReadsAsAbsent) {
    // Texts that a careless writer of this format would bring back changed: "true" as a bool,
    // "[General]" as a section, outer blanks trimmed, a newline as the end of the entry, the empty
    // text as absent.
    const Text texts[] = {u"555-123-4567",
                          u"",
                          u"YES",
                          u"true",
                          u"\"quoted\" \\ back=slash",
                          u"two\nlines\r\t",
                          u"\u00e9\u4e2d\U0001F4DE\u05e9",
                          u"  padded  ",
                          u"[General]",
                          u"#not a comment",
                          u"\x01\x7f"};
    auto suite = preferences.suiteNamed(kSharedSuiteName);
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), std::nullopt);
    for (const Text& text : texts) {
        suite->setObject(text, kLastNumberKey);
        // Read through a second suite object, so a value held only inside the first one would not
        // pass.
        EXPECT_EQ(preferences.suiteNamed(kSharedSuiteName)->objectForKey(kLastNumberKey),
                  PreferenceValue(text))
            << toUtf8(text);
    }
    auto defaults = preferences.standardUserDefaults();
    // False comes first because a stored false must differ from no value at all, which reads as
    // nullopt.
    defaults->setObject(false, kSoundKey);
    EXPECT_EQ(defaults->objectForKey(kSoundKey), PreferenceValue(false));
    defaults->setObject(true, kSoundKey);
    EXPECT_EQ(preferences.standardUserDefaults()->objectForKey(kSoundKey), PreferenceValue(true));
    EXPECT_EQ(suite->objectForKey(kSoundKey), std::nullopt);  // the stores are apart
    EXPECT_EQ(defaults->objectForKey(kLastNumberKey), std::nullopt);
}

TEST_F(QtPreferencesTest, OtherKeysAndUnknownLinesSurviveAWrite) {
    // A hand-edited file: an unquoted value, a line without an equals sign and the same key twice.
    writeRaw(suitePath(),
             "# kept\n[General]\nopenedYet056=\"old\"\nsomething odd\nlastNumber=1\n"
             "lastNumber=2\n");
    auto suite = preferences.suiteNamed(kSharedSuiteName);
    // Of two lines with the same key the first one counts.
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), PreferenceValue(Text(u"1")));
    suite->setObject(Text(u"555"), kLastNumberKey);
    // The first lastNumber line is rewritten where it stands, now in quotes, and the duplicate
    // goes; if it stayed, the file would hold two values for one key.
    EXPECT_EQ(readRaw(suitePath()),
              "# kept\n[General]\nopenedYet056=\"old\"\nsomething odd\nlastNumber=\"555\"\n");
    EXPECT_EQ(suite->objectForKey(kEarlierReleaseNoteShownKey), PreferenceValue(Text(u"old")));
}

TEST_F(QtPreferencesTest, KeysTheFileCannotGiveBackAreRefusedAndTheFileKept) {
    const QByteArray earlier = "# kept\n[General]\nlastNumber=\"555\"\n";
    // A NUL or a byte that is not UTF-8 would make the whole file unreadable; the others would
    // read as a comment, a section or another key.
    const std::string keys[] = {std::string("a\0b", 3),
                                "\xff",
                                "a\rb",
                                "#sound",
                                ";sound",
                                "[sound",
                                "a=b",
                                " sound",
                                "a\nb",
                                ""};
    auto suite = preferences.suiteNamed(kSharedSuiteName);
    for (const std::string& key : keys) {
        // The file is put back for each key, so that harm done by one cannot be hidden or caused
        // by another.
        writeRaw(suitePath(), earlier);
        suite->setObject(true, key);
        EXPECT_EQ(readRaw(suitePath()), earlier) << testing::PrintToString(key);
        EXPECT_EQ(suite->objectForKey(kLastNumberKey), PreferenceValue(Text(u"555")));
        EXPECT_EQ(suite->objectForKey(key), std::nullopt) << testing::PrintToString(key);
    }
    suite->setObject(true, "sound.v2-\xc3\xa9");  // any other UTF-8 text is a key
    EXPECT_EQ(suite->objectForKey("sound.v2-\xc3\xa9"), PreferenceValue(true));
}

TEST_F(QtPreferencesTest, ADamagedFileReadsAsAbsentAndIsKeptWholeBesideTheNewOne) {
    // The length is spelled out because of the NUL inside: a length found by scanning would stop
    // after the first 15 bytes, which are a well-formed line. The 26 bytes include the literal's
    // closing NUL.
    const QByteArray damaged("lastNumber=\"5\"\n\0\xff\xfe binary", 26);
    writeRaw(suitePath(), damaged);
    auto suite = preferences.suiteNamed(kSharedSuiteName);
    // The first line alone would parse, yet nothing is salvaged from a file that is damaged
    // elsewhere.
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), std::nullopt);
    EXPECT_EQ(readRaw(suitePath()), damaged);  // reading changes nothing

    suite->setObject(Text(u"555"), kLastNumberKey);
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), PreferenceValue(Text(u"555")));
    // The end of the name is left open by the pattern; the test relies only on the part up to
    // "damaged-".
    const QStringList kept = QDir(folder()).entryList({"com.vantopadDefaults.ini.damaged-*"});
    // ASSERT, since front() below must not be called on an empty list.
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readRaw(folder() + "/" + kept.front()), damaged);
}

TEST_F(QtPreferencesTest, AnUnreadableFileReadsAsAbsentAndRefusesWrites) {
    // This makes reading fail even for root, whom file permissions would not stop.
    QDir().mkpath(suitePath());  // a folder where the file should be
    auto suite = preferences.suiteNamed(kSharedSuiteName);
    suite->setObject(Text(u"555"), kLastNumberKey);
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), std::nullopt);
    // Unlike a damaged file, what cannot be read is neither moved aside nor replaced.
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
    // Taken literally, "../escape" would climb out of the store's folder and make escape.ini
    // beside it, which is the path checked at the end.
    for (const char* name : {"../escape", "a/b", "", ".hidden", "x\ny"}) {
        auto suite = preferences.suiteNamed(name);
        suite->setObject(Text(u"1"), kLastNumberKey);
        EXPECT_EQ(suite->objectForKey(kLastNumberKey), std::nullopt) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(directory.path() + "/escape.ini"));
}

TEST_F(QtPreferencesTest, FolderFollowsXdgConfigHome) {
    // The environment belongs to the whole process, so the saved value is written back at the end.
    // The checks between are EXPECTs, as an early return would leave this folder set for later
    // tests.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", directory.path().toUtf8());
    EXPECT_EQ(QtPreferences::defaultFolder(), directory.path() + "/vantopad");
    // A relative path does not count, so the folder falls back to .config under the home folder.
    qputenv("XDG_CONFIG_HOME", "relative/path");
    EXPECT_EQ(QtPreferences::defaultFolder(), QDir::homePath() + "/.config/vantopad");
    qputenv("XDG_CONFIG_HOME", saved);
}

// Another process's write must be seen by this process's next read, every time, even when two
// values of the same length follow each other within a millisecond or two, and from the very
// first write that creates the file.
TEST_F(QtPreferencesTest, EachProcessSeesTheOthersLastWriteEveryTime) {
    EXPECT_EQ(probe({kSharedSuiteName, "read", kLastNumberKey}), "(absent)");
    // The probe creates the file after this process already built its store, so a file remembered
    // as missing would show here.
    probe({kSharedSuiteName, "write", kLastNumberKey, "000-0000"});
    EXPECT_EQ(preferences.suiteNamed(kSharedSuiteName)->objectForKey(kLastNumberKey),
              PreferenceValue(Text(u"000-0000")));
    for (int round = 0; round < 100; ++round) {
        // In round 7 the three values are 555-0007, 777-0007 and 444-0007: always eight
        // characters, so the file's size never gives a change away.
        const QString mine = QString("555-%1").arg(round, 4, 10, QChar('0'));
        const QString theirs = QString("777-%1").arg(round, 4, 10, QChar('0'));
        const QString first = QString("444-%1").arg(round, 4, 10, QChar('0'));
        preferences.suiteNamed(kSharedSuiteName)->setObject(first.toStdU16String(), kLastNumberKey);
        preferences.suiteNamed(kSharedSuiteName)->setObject(mine.toStdU16String(), kLastNumberKey);
        // ASSERT ends the test at the first stale read instead of repeating the failure for the
        // remaining rounds. The "text:" prefix shows that the type came across too.
        ASSERT_EQ(probe({kSharedSuiteName, "read", kLastNumberKey}), "text:" + mine);
        probe({kSharedSuiteName, "write", kLastNumberKey, theirs});
        ASSERT_EQ(preferences.suiteNamed(kSharedSuiteName)->objectForKey(kLastNumberKey),
                  PreferenceValue(theirs.toStdU16String()))
            << "round " << round;
    }
    probe({"standard", "writebool", kSoundKey, "false"});
    EXPECT_EQ(preferences.standardUserDefaults()->objectForKey(kSoundKey), PreferenceValue(false));
}

TEST_F(QtPreferencesTest, InvalidUtf8IsDamagedEvenWithoutNulBytes) {
    // The byte c3 opens a two-byte sequence, but 28 is a plain "(" and cannot continue it.
    const QByteArray damaged = "[General]\nlastNumber=\"5\xc3\x28\"\n";
    writeRaw(suitePath(), damaged);
    auto suite = preferences.suiteNamed(kSharedSuiteName);
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), std::nullopt);
    suite->setObject(Text(u"555"), kLastNumberKey);
    const QStringList kept = QDir(folder()).entryList({"com.vantopadDefaults.ini.damaged-*"});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readRaw(folder() + "/" + kept.front()), damaged);
}

TEST_F(QtPreferencesTest, AFifoAtThePathNeitherHangsAReadNorAWrite) {
    QDir().mkpath(folder());
    // Opening a FIFO for reading normally blocks until a writer comes, so a store that did so
    // would hang this test rather than fail it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(suitePath()).constData(), 0600), 0);
    auto suite = preferences.suiteNamed(kSharedSuiteName);
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), std::nullopt);
    suite->setObject(Text(u"555"), kLastNumberKey);
    // The write must not put a regular file in the FIFO's place.
    EXPECT_TRUE(QFileInfo(suitePath()).isFile() == false);
    // The read and the write together log a single line.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cannot be read"), std::string::npos) << log.lines[0];
}

TEST_F(QtPreferencesTest, AValueTooLargeToReadBackIsRefusedAndTheEarlierOneKept) {
    auto suite = preferences.suiteNamed(kSharedSuiteName);
    suite->setObject(Text(u"555-123-4567"), kLastNumberKey);
    // 1 << 20 is 1,048,576 digits of one byte each in UTF-8. They are refused while 1,000,000 pass
    // below, so the limit lies between the two.
    suite->setObject(Text(1 << 20, u'5'), kLastNumberKey);
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), PreferenceValue(Text(u"555-123-4567")));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("too large"), std::string::npos) << log.lines[0];
    // Just under the limit still round-trips.
    const Text large(1000000, u'7');
    suite->setObject(large, kLastNumberKey);
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), PreferenceValue(large));
}

// Beside the settings lie the user's own files and other programs' ones; only what this store's
// writer made and left behind is removed, and only once it is stale.
TEST_F(QtPreferencesTest, OnlyThisWritersOwnStaleTemporariesAreRemoved) {
    writeRaw(suitePath(), "[General]\nlastNumber=\"1\"\n");
    struct Entry {
        const char* name;
        // Whether the file is dated three hours back, which the store must take as stale.
        bool old;
        bool kept;
    };
    // One entry must go, and it alone meets every condition: the hidden ".vantopad-" prefix, this
    // suite's file name, six characters before ".tmp", and old age. Its neighbours each miss one
    // or more, such as "notes" with five characters.
    const std::vector<Entry> entries = {
        {"com.vantopadDefaults.ini.backup", true, true},
        {"com.vantopadDefaults.ini.rpmnew", true, true},
        {"com.vantopadDefaults.ini.notes1", true, true},
        {"com.vantopadDefaults.ini.Ab12Cd", true, true},  // named as another writer might
        {"vantopad.ini.notes1", true, true},
        {".vantopad-com.vantopadDefaults.ini-notes.tmp", true, true},
        {".vantopad-com.vantopadDefaults.ini-Ab12Cd.tmp", true, false},  // a killed write's
        {".vantopad-com.vantopadDefaults.ini-Xy34Zw.tmp", false, true},  // perhaps a live write's
        {".vantopad-vantopad.ini-Ab12Cd.tmp", true, true},  // another store's, left to its writes
    };
    const QDateTime hoursAgo = QDateTime::currentDateTime().addSecs(-3 * 3600);
    for (const Entry& entry : entries) {
        const QString path = folder() + u'/' + QString::fromLatin1(entry.name);
        writeRaw(path, "the user's own");
        if (!entry.old) continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The date is set after the bytes are written, because writing would make the file new
        // again.
        ASSERT_TRUE(file.setFileTime(hoursAgo, QFileDevice::FileModificationTime));
    }
    auto suite = preferences.suiteNamed(kSharedSuiteName);
    for (int write = 0; write < 100; ++write) {
        suite->setObject(Text(u"555-") + fromUtf8(std::to_string(write)), kLastNumberKey);
    }
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), PreferenceValue(Text(u"555-99")));
    for (const Entry& entry : entries) {
        const QString path = folder() + u'/' + QString::fromLatin1(entry.name);
        EXPECT_EQ(QFileInfo::exists(path), entry.kept) << entry.name;
        if (entry.kept) {
            EXPECT_EQ(readRaw(path), "the user's own") << entry.name;
        }
    }
    // The writes themselves left nothing behind.
    QStringList expected = {"com.vantopadDefaults.ini", "com.vantopadDefaults.ini.lock"};
    for (const Entry& entry : entries) {
        if (entry.kept) expected << QString::fromLatin1(entry.name);
    }
    // The lists are compared item by item, so the expected names need the order that QDir::Name
    // gives the listing.
    expected.sort();
    // Hidden files are listed as well, since the temporaries begin with a dot and a leftover would
    // otherwise go unseen. The lock file is expected to stay.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    EXPECT_TRUE(log.lines.empty());
}

// A settings file linked in from elsewhere is written where it is, and keeps its permissions.
TEST_F(QtPreferencesTest, ALinkedFileIsWrittenWhereItIsWithItsPermissions) {
    const QString elsewhere = directory.path() + "/dotfiles/defaults.ini";
    // writeRaw makes only the store's own folder, so this one has to be made first.
    QDir().mkpath(directory.path() + "/dotfiles");
    writeRaw(elsewhere, "[General]\nlastNumber=\"1\"\n");
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(elsewhere, suitePath()));

    preferences.suiteNamed(kSharedSuiteName)->setObject(Text(u"555"), kLastNumberKey);
    // A save that renamed a new file over this path would replace the link and leave the linked
    // file with the old value.
    EXPECT_TRUE(QFileInfo(suitePath()).isSymLink());
    EXPECT_EQ(readRaw(elsewhere), "[General]\nlastNumber=\"555\"\n");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(elsewhere).constData(), &status), 0);
    // The mask strips the file type: a regular file's 0100640 becomes 0640.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // Neither a temporary nor a lock file may stay beside the linked file.
    EXPECT_EQ(QDir(directory.path() + "/dotfiles").entryList(QDir::Files | QDir::Hidden),
              QStringList{"defaults.ini"});
}

// Another process holding the store's lock, as flock(1) holds it: until its input is closed.
class LockHolder {
public:
    // Returns only once the lock is held or the attempt has failed; callers must ask held() before
    // relying on it.
    explicit LockHolder(const QString& lockPath) {
        if (QStandardPaths::findExecutable("flock").isEmpty()) {
            why = "flock(1) from util-linux is missing";
            return;
        }
        // flock runs the shell only after it has the lock, so the word "held" proves the lock is
        // taken. cat then replaces the shell and lives until its input ends.
        process_.start("flock", {"--exclusive", lockPath, "sh", "-c", "echo held; exec cat"});
        if (!process_.waitForReadyRead(20000) || process_.readLine() != "held\n") {
            why = "flock(1) did not take the lock";
        }
    }
    ~LockHolder() {
        // After release() nothing is left to do; the kill is for tests that end before it.
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(20000);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool held() const { return why.empty(); }
    // Whether it let go of the lock.
    bool release() {
        // Closing the input ends cat and then flock, which passes on cat's exit code. Waiting for
        // that end means the lock is free when this answers true.
        process_.closeWriteChannel();
        return process_.waitForFinished(20000) && process_.exitCode() == 0;
    }

    // Empty when the constructor got the lock. release() does not change it, so held() still
    // answers true afterwards.
    std::string why;

private:
    QProcess process_;
};

TEST_F(QtPreferencesTest, ALockHeldElsewhereFailsTheWriteAndKeepsTheFileWhole) {
    auto suite = preferences.suiteNamed(kSharedSuiteName);
    // Saved before the lock is taken elsewhere, so there is an earlier value to keep.
    suite->setObject(Text(u"555-123-4567"), kLastNumberKey);
    const QByteArray before = readRaw(suitePath());
    LockHolder holder(suitePath() + ".lock");
    if (!holder.held()) GTEST_SKIP() << holder.why;

    // This must return while the holder still has the lock, so the store's wait has to be bounded.
    suite->setObject(Text(u"777-000-1111"), kLastNumberKey);
    EXPECT_EQ(readRaw(suitePath()), before);
    // Reading goes on while another process holds the lock.
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), PreferenceValue(Text(u"555-123-4567")));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Preferences not saved to " + suitePath().toStdString() +
                                ": another process holds its lock");

    // Once it lets go, writes are saved again.
    ASSERT_TRUE(holder.release());
    suite->setObject(Text(u"777-000-1111"), kLastNumberKey);
    EXPECT_EQ(suite->objectForKey(kLastNumberKey), PreferenceValue(Text(u"777-000-1111")));
    EXPECT_EQ(log.lines.size(), 1u);
}

// The system call a thread of this process is in, as /proc shows it; -1 when it cannot be told.
long systemCallOf(pid_t thread) {
    QFile file(QStringLiteral("/proc/self/task/%1/syscall").arg(thread));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    bool ok = false;
    // The first field is the call's number. A thread that is running shows the word "running"
    // instead, which does not convert and so gives -1.
    const long call = file.readAll().split(' ').front().trimmed().toLong(&ok);
    return ok ? call : -1;
}

TEST_F(QtPreferencesTest, ALockLetGoWithinTheWaitIsWaitedForAndTheWriteSaved) {
    // A thread that asks about itself is inside the read of this very file, so a negative answer
    // means that /proc does not tell.
    if (systemCallOf(static_cast<pid_t>(::gettid())) < 0) {
        GTEST_SKIP() << "/proc/self/task/*/syscall cannot be read here";
    }
    auto suite = preferences.suiteNamed(kSharedSuiteName);
    suite->setObject(Text(u"555-123-4567"), kLastNumberKey);
    // The release must come well inside the write's wait for the round to count; a machine too
    // busy for that gets more rounds.
    constexpr int kRounds = 5;
    constexpr auto kWellInside = std::chrono::milliseconds(60);
    int counted = 0;
    for (int round = 0; round < kRounds && counted == 0; ++round) {
        LockHolder holder(suitePath() + ".lock");
        if (!holder.held()) GTEST_SKIP() << holder.why;
        // Each round has its own text, 777-000-1110 in round 0, so a value from an earlier round
        // cannot pass for this one.
        const Text value = Text(u"777-000-111") + fromUtf8(std::to_string(round));
        std::atomic<pid_t> writer{0};
        std::chrono::steady_clock::time_point started;
        std::thread write([&] {
            // Set before the atomic writer, so that the other thread may read it once it sees an
            // id that is not 0.
            started = std::chrono::steady_clock::now();
            writer = static_cast<pid_t>(::gettid());
            suite->setObject(value, kLastNumberKey);
        });
        // Let go only once the write has found the lock taken and waits for it.
        const QDeadlineTimer patience(20000);
        // Relies on the store sleeping through clock_nanosleep between its tries for the lock. If
        // it waited by another call, this loop would run out its 20 seconds and the test would
        // fail.
        while (!patience.hasExpired() &&
               (writer == 0 || systemCallOf(writer) != SYS_clock_nanosleep)) {
            std::this_thread::yield();
        }
        const bool waiting = !patience.hasExpired();
        const bool released = holder.release();
        // Taken after the holder has ended, so the lock was let go no later than this.
        const auto releasedAfter = std::chrono::steady_clock::now() - started;
        // Must come before any check that can leave the test: destroying a thread that is still
        // joinable ends the whole program. It also makes the log readable here.
        write.join();
        ASSERT_TRUE(waiting && released) << "the write never waited for the lock";
        if (releasedAfter > kWellInside) continue;
        ++counted;
        EXPECT_EQ(suite->objectForKey(kLastNumberKey), PreferenceValue(value));
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    }
    if (counted == 0) GTEST_SKIP() << "the machine was too busy to let go of the lock in time";
}

TEST_F(QtPreferencesTest, AFullDiskKeepsTheEarlierFileWholeAndSaysSo) {
    SmallFileSystem disk;
    if (!disk.mounted) GTEST_SKIP() << disk.why;
    RecordingLog diskLog;
    QtPreferences onDisk(disk.path() + "/vantopad", &diskLog);
    onDisk.suiteNamed(kSharedSuiteName)->setObject(Text(u"555-123-4567"), kLastNumberKey);
    // A second key, to show that a failed write of one value loses no other.
    onDisk.suiteNamed(kSharedSuiteName)->setObject(Text(u"YES"), kReleaseNoteShownKey);
    const QString file = disk.path() + "/vantopad/com.vantopadDefaults.ini";
    const QByteArray before = readRaw(file);

    // With a little room left a large write does not fit, and with none a small one does not.
    for (const qint64 leave : {qint64(4096), qint64(0)}) {
        disk.fill(leave);
        // 50,000 digits cannot fit in the 4,096 bytes left; with nothing left, twelve characters
        // are already too many.
        const Text value = leave > 0 ? Text(50000, u'9') : Text(u"777-000-1111");
        onDisk.suiteNamed(kSharedSuiteName)->setObject(value, kLastNumberKey);
        EXPECT_EQ(readRaw(file), before) << "free " << leave;
        auto suite = onDisk.suiteNamed(kSharedSuiteName);
        EXPECT_EQ(suite->objectForKey(kLastNumberKey), PreferenceValue(Text(u"555-123-4567")));
        EXPECT_EQ(suite->objectForKey(kReleaseNoteShownKey), PreferenceValue(Text(u"YES")));
    }
    // One line for each of the two failed writes, and none for the two that were saved.
    ASSERT_EQ(diskLog.lines.size(), 2u);
    for (const std::string& line : diskLog.lines) {
        EXPECT_NE(line.find("Preferences not saved to " + file.toStdString()), std::string::npos)
            << line;
    }
    // Nothing half-written is left behind.
    EXPECT_EQ(QDir(disk.path() + "/vantopad").entryList(QDir::Files),
              QStringList({"com.vantopadDefaults.ini", "com.vantopadDefaults.ini.lock"}));
}

TEST_F(QtPreferencesTest, AReadOnlyFolderKeepsTheEarlierValueAndSaysSo) {
    SmallFileSystem disk;
    if (!disk.mounted) GTEST_SKIP() << disk.why;
    RecordingLog diskLog;
    QtPreferences onDisk(disk.path() + "/vantopad", &diskLog);
    onDisk.suiteNamed(kSharedSuiteName)->setObject(Text(u"555-123-4567"), kLastNumberKey);
    // Only now, because the first write needs a folder it can change.
    ASSERT_TRUE(disk.remountReadOnly()) << std::strerror(errno);
    onDisk.suiteNamed(kSharedSuiteName)->setObject(Text(u"777-000-1111"), kLastNumberKey);
    // Reading must not depend on being able to create or change anything in the folder, a lock
    // file included.
    EXPECT_EQ(onDisk.suiteNamed(kSharedSuiteName)->objectForKey(kLastNumberKey),
              PreferenceValue(Text(u"555-123-4567")));
    ASSERT_EQ(diskLog.lines.size(), 1u);
    EXPECT_NE(diskLog.lines[0].find("Preferences not saved to"), std::string::npos);
}

}  // namespace
}  // namespace vp
