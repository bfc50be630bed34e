// Start at Login against a throw-away configuration folder: the entry written, read back and
// removed, the entries the desktop would skip, and folders where it cannot be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/desktop/LoginStart.h"
#include "tests/qt/support/SmallFileSystem.h"

namespace vp {
namespace {

const QByteArray kInstalledEntry =
    "[Desktop Entry]\nType=Application\nName=VPDialer\nName[de]=VPDialer\nExec=vpdialer\n"
    "NoDisplay=true\nX-GNOME-Autostart-enabled=true\n";

// A file that cannot be opened reads as empty, like an empty one. Comparing with kInstalledEntry
// still tells a missing entry, as that text is not empty.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly empties an existing file first, so nothing of a longer earlier content is
// left. A failed write gives -1, which matches no size.
bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A configuration folder of the test's own, as $XDG_CONFIG_HOME, put back when it ends.
class LoginStartTest : public testing::Test {
protected:
    // The environment has been saved by the member initialisers before this body runs, so changing
    // it here loses nothing. The folder "config" is only named, not made: the tests that need it
    // make it or leave that to LoginStart.
    LoginStartTest() {
        installed = home.filePath("installed.desktop");
        writeFile(installed, kInstalledEntry);
        useConfigFolder(home.filePath("config"));
    }
    ~LoginStartTest() override {
        // An unset variable and an empty one both read as an empty array, so the flag decides
        // whether to set it back or remove it.
        if (hadConfigHome_) {
            qputenv("XDG_CONFIG_HOME", previousConfigHome_);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
    }

    // Moves the variable and the expected path together. Setting one without the other would have
    // the tests look where LoginStart does not write.
    void useConfigFolder(const QString& folder) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
        entry = folder + "/autostart/com.vantopad.VPDialer.desktop";
    }

    QTemporaryDir home;
    QString installed;
    QString entry;

private:
    bool hadConfigHome_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    QByteArray previousConfigHome_ = qgetenv("XDG_CONFIG_HOME");
};

TEST_F(LoginStartTest, TheInstalledEntryIsWrittenReadBackAndRemoved) {
    LoginStart loginStart("com.vantopad.VPDialer", installed);
    ASSERT_EQ(loginStart.entryPath(), entry);
    EXPECT_FALSE(loginStart.isEnabled());

    // Neither the configuration folder nor its autostart folder is there yet.
    EXPECT_EQ(loginStart.setEnabled(true), QString());
    EXPECT_EQ(contentOf(entry), kInstalledEntry);
    EXPECT_TRUE(loginStart.isEnabled());
    // Hidden files are listed too, since a temporary file may have a name that starts with a dot.
    EXPECT_EQ(QDir(QFileInfo(entry).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"com.vantopad.VPDialer.desktop"})
        << "the atomic write left a file behind";

    EXPECT_EQ(loginStart.setEnabled(true), QString()) << "turning it on twice";
    EXPECT_EQ(contentOf(entry), kInstalledEntry);

    EXPECT_EQ(loginStart.setEnabled(false), QString());
    EXPECT_FALSE(QFileInfo::exists(entry));
    EXPECT_FALSE(loginStart.isEnabled());
    // Removing an entry that is not there counts as success, so the caller need not ask isEnabled
    // first.
    EXPECT_EQ(loginStart.setEnabled(false), QString()) << "turning it off when it is off";
}

// Each row is written straight to disk, judged by isEnabled and then replaced by turning it on.
// The first row shows that even an entry that counts as on is overwritten with the installed one.
TEST_F(LoginStartTest, AnEntryTheDesktopSkipsIsOffAndTurningItOnReplacesIt) {
    struct Case {
        const char* what;
        QByteArray content;
        bool enabled;
    };
    // Only keys in the [Desktop Entry] group count: Hidden=true under [Desktop Action x] leaves
    // the entry on. Spaces around the equals sign do not hide a key, and a file without any
    // content is off although it exists.
    const std::vector<Case> cases = {
        {"an entry of its own", "[Desktop Entry]\nType=Application\nExec=vpdialer\n", true},
        {"hidden", "[Desktop Entry]\nExec=vpdialer\nHidden=true\n", false},
        {"switched off in GNOME",
         "[Desktop Entry]\nExec=vpdialer\nX-GNOME-Autostart-enabled=false\n", false},
        {"spaces around the key", "[Desktop Entry]\nHidden = true\n", false},
        {"Hidden in another group",
         "[Desktop Entry]\nExec=vpdialer\n[Desktop Action x]\nHidden=true\n", true},
        {"Hidden=false", "[Desktop Entry]\nExec=vpdialer\nHidden=false\n", true},
        {"an empty file", "", false},
    };
    LoginStart loginStart("com.vantopad.VPDialer", installed);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // mkpath also succeeds when the folder is there already, as it is from the second row on.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).path()));
        ASSERT_TRUE(writeFile(entry, row.content));
        EXPECT_EQ(loginStart.isEnabled(), row.enabled);
        EXPECT_EQ(loginStart.setEnabled(true), QString());
        EXPECT_EQ(contentOf(entry), kInstalledEntry);
        EXPECT_TRUE(loginStart.isEnabled());
    }
}

// mkpath is given the entry's full path, so a folder stands where the file should be. Existing is
// then not enough to be on, and turning it on has to report an error instead of replacing the
// folder.
TEST_F(LoginStartTest, AFolderWhereTheEntryGoesIsNotAnEntry) {
    ASSERT_TRUE(QDir().mkpath(entry));
    LoginStart loginStart("com.vantopad.VPDialer", installed);
    EXPECT_FALSE(loginStart.isEnabled());
    EXPECT_NE(loginStart.setEnabled(true), QString());
    EXPECT_FALSE(loginStart.isEnabled());
}

TEST_F(LoginStartTest, WithoutTheInstalledEntryOneThatStartsThisProgramIsWritten) {
    // No path at all and a path to a file that is not there must lead to the same generated text.
    for (const QString& missing : {QString(), home.filePath("nowhere.desktop")}) {
        SCOPED_TRACE(missing.toStdString());
        LoginStart loginStart("com.vantopad.VPDialer", missing);
        EXPECT_EQ(
            loginStart.entryContent(),
            LoginStart::generatedEntry("com.vantopad.VPDialer", QCoreApplication::applicationName(),
                                       QCoreApplication::applicationFilePath()));
    }
}

// The path is escaped in two steps. Quoting the argument puts a backslash before a quote, dollar
// sign, backquote or backslash; the escaping of string values then doubles each backslash. So the
// one backslash in back\slash becomes two and then four, and a quote ends up behind two. A percent
// sign would start a field code and is doubled instead, 100% giving 100%%.
TEST(LoginStartEntryTest, TheProgramPathIsOneQuotedArgumentOfExec) {
    struct Case {
        QString path;
        QByteArray exec;
    };
    const std::vector<Case> cases = {
        {"/usr/bin/vpdialer", R"(Exec="/usr/bin/vpdialer")"},
        {"/opt/My Programs/vpdialer", R"(Exec="/opt/My Programs/vpdialer")"},
        {"/home/a\"b/$HOME/`x`/vpdialer", R"(Exec="/home/a\\"b/\\$HOME/\\`x\\`/vpdialer")"},
        {"/home/100%/vpdialer", R"(Exec="/home/100%%/vpdialer")"},
        {"/home/back\\slash/vpdialer", R"(Exec="/home/back\\\\slash/vpdialer")"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.path.toStdString());
        const QByteArray generated =
            LoginStart::generatedEntry("com.vantopad.VPDialer", "VPDialer", row.path);
        EXPECT_TRUE(generated.startsWith("[Desktop Entry]\n"));
        // The line breaks on both sides make this match a whole line, so extra arguments after the
        // path would fail it.
        EXPECT_TRUE(generated.contains("\n" + row.exec + "\n")) << generated.toStdString();
        EXPECT_TRUE(generated.contains("\nName=VPDialer\n"));
        EXPECT_TRUE(generated.contains("\nIcon=com.vantopad.VPDialer\n"));
    }
}

TEST(LoginStartEntryTest, TheGeneratedEntryValidates) {
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty()) {
        GTEST_SKIP() << "desktop-file-validate is not installed";
    }
    QTemporaryDir folder;
    const QString path = folder.filePath("com.vantopad.VPDialer.desktop");
    // This path has a space, quotes and a percent sign at once, so the validator sees the quoting
    // and both kinds of escaping in one Exec line.
    ASSERT_TRUE(writeFile(path, LoginStart::generatedEntry("com.vantopad.VPDialer", "VPDialer",
                                                           "/opt/My \"Programs\"/100%/vpdialer")));
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, {path});
    ASSERT_TRUE(validate.waitForFinished(30000));
    EXPECT_EQ(validate.exitCode(), 0);
    // The validator can print hints or warnings and still exit with 0. With both channels merged,
    // empty output means that it had nothing to remark.
    EXPECT_EQ(validate.readAll(), QByteArray());
}

// Places where the entry cannot be written or removed: the failure is said, and what
// isEnabled reports is what is on disk.
struct Failure {
    // Picks the branch that sets up the place, by exact text, and also makes the test's name. A
    // text that matches no comparison ends in the branch for the small file system.
    const char* what;
    // Also tells the state before the attempt: an entry has to be there for turning off, and none
    // for turning on.
    bool turningOn;
};

class LoginStartFailureTest : public LoginStartTest, public testing::WithParamInterface<Failure> {};

// Each branch prepares a place, with the entry written first if it is to be turned off, and then
// blocks it. The one attempt below must give a message and change nothing: for a read-only folder
// and turning off, isEnabled stays true and the content stays the installed entry.
TEST_P(LoginStartFailureTest, IsSaidAndTheEntryIsAsItWas) {
    const Failure failure = GetParam();
    const std::string what = failure.what;
    // Declared outside the branches so that the object lives until the checks at the end have read
    // the entry.
    std::unique_ptr<SmallFileSystem> disk;
    // Made before the configuration folder may move to the small disk. The cases there hold only
    // if LoginStart looks the folder up at each call and does not keep the path from its
    // construction.
    LoginStart loginStart("com.vantopad.VPDialer", installed);
    if (what == "autostart is a file") {
        ASSERT_TRUE(QDir().mkpath(home.filePath("config")));
        ASSERT_TRUE(writeFile(home.filePath("config/autostart"), "not a folder"));
    } else if (what == "folder without write permission") {
        if (::geteuid() == 0) {
            GTEST_SKIP() << "root writes whatever the permissions say";
        }
        ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).path()));
        // The entry has to be written while the folder still allows it.
        if (!failure.turningOn) {
            ASSERT_EQ(loginStart.setEnabled(true), QString());
        }
        // Read and search permission stay, so the entry can still be found and read; adding or
        // removing a file in the folder is what fails.
        QFile::setPermissions(QFileInfo(entry).path(), QFile::ReadOwner | QFile::ExeOwner);
    } else {
        disk = std::make_unique<SmallFileSystem>("size=64k,mode=0700");
        if (!disk->mounted) {
            GTEST_SKIP() << disk->why;
        }
        useConfigFolder(disk->path());
        // The folder and the entry come before the remount or the fill, because a read-only file
        // system would refuse both.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).path()));
        if (!failure.turningOn) {
            ASSERT_EQ(loginStart.setEnabled(true), QString());
        }
        if (what == "read-only file system") {
            ASSERT_TRUE(disk->remountReadOnly());
        } else {
            disk->fill();
        }
    }

    const QString said = loginStart.setEnabled(failure.turningOn);
    EXPECT_NE(said, QString());
    EXPECT_EQ(loginStart.isEnabled(), !failure.turningOn);
    if (failure.turningOn) {
        EXPECT_FALSE(QFileInfo::exists(entry));
    } else {
        EXPECT_EQ(contentOf(entry), kInstalledEntry);
    }
    // Without write permission the temporary folder could not be cleared away at the end. The
    // checks above are EXPECTs, which go on after a failure, so this is reached even when one of
    // them fails.
    QFile::setPermissions(QFileInfo(entry).path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Test names may hold only letters, digits and underscores, and must differ within the suite.
// "read-only file system" becomes read_only_file_system_on or read_only_file_system_off; without
// the ending the two rows would clash.
std::string failureName(const testing::TestParamInfo<Failure>& info) {
    std::string name = info.param.what;
    for (char& c : name) {
        // isalnum is undefined for negative values, which a plain char can have, hence the cast.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name + (info.param.turningOn ? "_on" : "_off");
}

INSTANTIATE_TEST_SUITE_P(Places, LoginStartFailureTest,
                         testing::Values(Failure{"autostart is a file", true},
                                         Failure{"folder without write permission", true},
                                         Failure{"folder without write permission", false},
                                         Failure{"read-only file system", true},
                                         Failure{"read-only file system", false},
                                         Failure{"full file system", true}),
                         failureName);

}  // namespace
}  // namespace vp
