#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/qt/desktop/SingleInstance.h"

namespace vp {
namespace {

constexpr int waitMilliseconds = 10000;

// This program itself runs without a session bus, its runtime folder a private one of its own:
// what a user's session holds must not answer the tests. Done before main, so that the bus
// library never sees the caller's bus.
struct PrivateEnvironment {
    QByteArray runtimeFolder;
    PrivateEnvironment() {
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"}) {
            unsetenv(name);
        }
        QByteArray folder = QDir::tempPath().toLocal8Bit() + "/single-instance-test-XXXXXX";
        if (mkdtemp(folder.data())) runtimeFolder = folder;
        setenv("XDG_RUNTIME_DIR", runtimeFolder.constData(), 1);
    }
    ~PrivateEnvironment() {
        if (!runtimeFolder.isEmpty())
            QDir(QString::fromLocal8Bit(runtimeFolder)).removeRecursively();
    }
};
const PrivateEnvironment privateEnvironment;

// An application id for this test alone, so that neither a running program nor another test
// answers; short, because the socket's path must fit in 108 bytes.
QString testId() {
    const QString test =
        QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name());
    return QStringLiteral("com.vantopad.T%1.t%2")
        .arg(QCoreApplication::applicationPid())
        .arg(qHash(test), 8, 16, QChar(u'0'));
}

// Runs the event loop until the condition holds or the wait is over; whether it holds.
bool processEventsUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(waitMilliseconds);
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return condition();
}

// A program started by a test; killed by its pid at the latest when the test ends.
class Child {
public:
    Child(const QString& program, const QStringList& arguments,
          const QProcessEnvironment& environment) {
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(program, arguments);
    }
    ~Child() { kill(); }

    // The next line it prints, or what it has printed of it when the wait is over.
    QByteArray nextLine() {
        const QDeadlineTimer deadline(waitMilliseconds);
        while (!process_.canReadLine() && !deadline.hasExpired()) {
            if (!process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) break;
        }
        return process_.readLine().trimmed();
    }

    bool finished() { return process_.waitForFinished(waitMilliseconds); }
    // What it wrote to its error output so far; all of it once it has ended.
    QByteArray errorOutput() { return process_.readAllStandardError(); }
    qint64 pid() const { return process_.processId(); }

    // As a crash would end it: no clean-up runs.
    void kill() {
        if (process_.state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished(waitMilliseconds);
    }

private:
    QProcess process_;
};

// How a start finds the running instance: a session bus, or none (and then the runtime folder).
enum class Meeting { sessionBus, runtimeFolder };

void PrintTo(Meeting meeting, std::ostream* out) {
    *out << (meeting == Meeting::sessionBus ? "session bus" : "runtime folder");
}

std::string meetingName(const testing::TestParamInfo<Meeting>& info) {
    return info.param == Meeting::sessionBus ? "SessionBus" : "RuntimeFolder";
}

// A private session bus (when the test asks for one), a private runtime folder and a shared
// temporary folder, and the probe programs that meet through them.
class SingleInstanceMeeting : public testing::TestWithParam<Meeting> {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid() && shared_.isValid());
        // The temporary folder is shared with every user, as /tmp is.
        ASSERT_EQ(chmod(QFile::encodeName(shared_.path()).constData(), 01777), 0);
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment_.insert(QStringLiteral("TMPDIR"), shared_.path());
        environment_.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        if (GetParam() == Meeting::sessionBus) startBus();
    }

    void TearDown() override {
        if (bus_) {
            bus_.reset();
            QDBusConnection::disconnectFromBus(QStringLiteral("single-instance-test"));
        }
        daemon_.reset();
    }

    void startBus() {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
            GTEST_SKIP() << "dbus-daemon is missing (scripts/install-deps test)";
        }
        // tmpdir= puts the bus where any user can try to connect, as on a real machine.
        daemon_ = std::make_unique<Child>(
            QStringLiteral("dbus-daemon"),
            QStringList{QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1"),
                        QStringLiteral("--address=unix:tmpdir=") + shared_.path()},
            environment_);
        address_ = QString::fromUtf8(daemon_->nextLine());
        ASSERT_FALSE(address_.isEmpty()) << "the private session bus did not start";
        environment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        bus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address_, QStringLiteral("single-instance-test")));
        ASSERT_TRUE(bus_->isConnected());
    }

    std::unique_ptr<Child> probe(const QString& id) {
        return std::make_unique<Child>(QStringLiteral(VP_TEST_HELPER_DIR "/single_instance_probe"),
                                       QStringList{id}, environment_);
    }

    // The first probe's pid, when the name is held on the bus.
    qint64 busOwnerPid(const QString& id) {
        const QDBusReply<uint> pid = bus_->interface()->servicePid(id);
        return pid.isValid() ? pid.value() : -1;
    }

    QDBusMessage callOnBus(const QString& id, const QString& method, const QVariantList& args) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            id, QStringLiteral("/") + QString(id).replace(u'.', u'/'),
            QStringLiteral("org.freedesktop.Application"), method);
        call.setArguments(args);
        return bus_->call(call, QDBus::Block, waitMilliseconds);
    }

    QTemporaryDir runtime_;
    QTemporaryDir shared_;
    QProcessEnvironment environment_;
    std::unique_ptr<Child> daemon_;
    QString address_;
    std::unique_ptr<QDBusConnection> bus_;
};

TEST_P(SingleInstanceMeeting, SecondStartActivatesTheFirstAndExits) {
    const auto first = probe(testId());
    ASSERT_EQ(first->nextLine(), "primary");
    if (GetParam() == Meeting::sessionBus) {
        EXPECT_EQ(busOwnerPid(testId()), first->pid());
    } else {
        EXPECT_TRUE(QFile::exists(runtime_.filePath(testId() + ".socket")));
    }

    for (int start = 0; start < 2; ++start) {
        const auto second = probe(testId());
        EXPECT_EQ(second->nextLine(), "secondary");
        EXPECT_TRUE(second->finished());
        EXPECT_EQ(first->nextLine(), "activated");
    }
}

TEST_P(SingleInstanceMeeting, AStartBecomesFirstOnceTheFirstReleasedWhileItStillRuns) {
    const auto first = std::make_unique<Child>(
        QStringLiteral(VP_TEST_HELPER_DIR "/single_instance_probe"),
        QStringList{QStringLiteral("--release-when-activated"), testId()}, environment_);
    ASSERT_EQ(first->nextLine(), "primary");
    const auto second = probe(testId());
    EXPECT_EQ(second->nextLine(), "secondary");
    EXPECT_EQ(first->nextLine(), "activated");
    ASSERT_EQ(first->nextLine(), "released");

    // The first still runs, and a new start is the one instance now, not sent to it.
    const auto next = probe(testId());
    EXPECT_EQ(next->nextLine(), "primary");
    if (GetParam() == Meeting::sessionBus) {
        EXPECT_EQ(busOwnerPid(testId()), next->pid());
    }
    const auto later = probe(testId());
    EXPECT_EQ(later->nextLine(), "secondary");
    EXPECT_EQ(next->nextLine(), "activated");
}

TEST_P(SingleInstanceMeeting, ANewStartBecomesFirstAtOnceAfterTheFirstCrashed) {
    const auto first = probe(testId());
    ASSERT_EQ(first->nextLine(), "primary");
    first->kill();

    const auto next = probe(testId());
    EXPECT_EQ(next->nextLine(), "primary");
    const auto later = probe(testId());
    EXPECT_EQ(later->nextLine(), "secondary");
    EXPECT_EQ(next->nextLine(), "activated");
}

// A first instance that is stopped (SIGSTOP) still holds its name and its socket, and the kernel
// even accepts connections for it: a later start must not wait on it for ever, nor exit as if
// it had been answered.
TEST_P(SingleInstanceMeeting, AStartRunsOnItsOwnWhenTheFirstIsStopped) {
    const auto first = probe(testId());
    ASSERT_EQ(first->nextLine(), "primary");
    ASSERT_EQ(::kill(static_cast<pid_t>(first->pid()), SIGSTOP), 0);

    const auto second = probe(testId());
    EXPECT_EQ(second->nextLine(), "primary");
    second->kill();
    EXPECT_TRUE(second->errorOutput().contains("this start runs on its own"));

    // Woken again, the first is still the one a start hands over to.
    ASSERT_EQ(::kill(static_cast<pid_t>(first->pid()), SIGCONT), 0);
    const auto third = probe(testId());
    EXPECT_EQ(third->nextLine(), "secondary");
    EXPECT_TRUE(third->finished());
    EXPECT_EQ(first->nextLine(), "activated");
}

TEST_P(SingleInstanceMeeting, AnotherUserSquattingEveryPlaceChangesNothing) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to start a squatter as the user nobody";
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty() ||
        !getpwnam("nobody")) {
        GTEST_SKIP() << "needs setpriv and the user nobody";
    }
    Child squatter(QStringLiteral("setpriv"),
                   {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                    QStringLiteral("--clear-groups"),
                    QStringLiteral(VP_TEST_HELPER_DIR "/single_instance_probe"),
                    QStringLiteral("--squat"), testId(), QString::number(geteuid())},
                   environment_);
    // Another user cannot even join this user's session bus; everywhere else it got in first.
    EXPECT_EQ(squatter.nextLine(), "bus: refused");
    ASSERT_EQ(squatter.nextLine(), "squatting 5");

    const auto first = probe(testId());
    ASSERT_EQ(first->nextLine(), "primary");
    const auto second = probe(testId());
    EXPECT_EQ(second->nextLine(), "secondary");
    EXPECT_EQ(first->nextLine(), "activated");
}

INSTANTIATE_TEST_SUITE_P(BothWays, SingleInstanceMeeting,
                         testing::Values(Meeting::sessionBus, Meeting::runtimeFolder), meetingName);

class SingleInstanceOnTheBus : public SingleInstanceMeeting {
protected:
    struct Call {
        const char* name;
        const char* method;
        QVariantList arguments;
        const char* error;  // nullptr: answered and activated
    };

    // Makes each call to the running instance `first`: one with an error must be refused with
    // it, any other answered, activating the instance.
    void expectAnswers(Child& first, const std::vector<Call>& calls) {
        for (const Call& call : calls) {
            SCOPED_TRACE(call.name);
            const QDBusMessage answer =
                callOnBus(testId(), QString::fromLatin1(call.method), call.arguments);
            if (call.error) {
                EXPECT_EQ(answer.errorName(), QString::fromLatin1(call.error))
                    << answer.errorMessage().toStdString();
            } else {
                EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage)
                    << answer.errorMessage().toStdString();
                EXPECT_EQ(first.nextLine(), "activated");
            }
        }
    }
};

TEST_P(SingleInstanceOnTheBus, TheDesktopsActivationBringsItForward) {
    const auto first = probe(testId());
    ASSERT_EQ(first->nextLine(), "primary");

    const std::vector<Call> calls = {
        {"Activate", "Activate", {QVariantMap()}, nullptr},
        {"Activate with a token",
         "Activate",
         {QVariantMap{{"activation-token", QStringLiteral("t")}}},
         nullptr},
        {"Open vantop://",
         "Open",
         {QStringList{QStringLiteral("vantop://")}, QVariantMap()},
         nullptr},
        {"Open VANTOP:", "Open", {QStringList{QStringLiteral("VANTOP:")}, QVariantMap()}, nullptr},
        {"Open an https link",
         "Open",
         {QStringList{QStringLiteral("https://vantopad.com")}, QVariantMap()},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"Open no link",
         "Open",
         {QStringList(), QVariantMap()},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"ActivateAction quit",
         "ActivateAction",
         {QStringLiteral("quit"), QVariantList(), QVariantMap()},
         "org.freedesktop.DBus.Error.NotSupported"},
        {"Activate with a string",
         "Activate",
         {QStringLiteral("not a dictionary")},
         "org.freedesktop.DBus.Error.UnknownMethod"},
    };
    expectAnswers(*first, calls);
    // Nothing was activated by the refused calls: the next line is the next start's.
    const auto second = probe(testId());
    EXPECT_EQ(second->nextLine(), "secondary");
    EXPECT_EQ(first->nextLine(), "activated");
}

// A peer of the same user can send a call of any size; one with a link over 64 KiB or more than
// 64 entries of platform data is refused before the running instance reads it, and the instance
// answers the next call as before.
TEST_P(SingleInstanceOnTheBus, HugeArgumentsAreRefusedBeforeAnyWork) {
    const auto first = probe(testId());
    ASSERT_EQ(first->nextLine(), "primary");
    const auto platformData = [](int entries) {
        QVariantMap data;
        for (int i = 0; i < entries; ++i) data.insert(QString::number(i), i);
        return data;
    };
    const QString longestLink = QStringLiteral("vantop://") + QString(64 * 1024 - 9, u'a');
    const std::vector<Call> calls = {
        {"a 60 MiB link",
         "Open",
         {QStringList{QStringLiteral("vantop://") + QString(60 * 1024 * 1024, u'a')},
          QVariantMap()},
         "org.freedesktop.DBus.Error.LimitsExceeded"},
        {"a link just over 64 KiB",
         "Open",
         {QStringList{longestLink + u'a'}, QVariantMap()},
         "org.freedesktop.DBus.Error.LimitsExceeded"},
        {"a link of 64 KiB", "Open", {QStringList{longestLink}, QVariantMap()}, nullptr},
        {"100,000 entries to Activate",
         "Activate",
         {platformData(100000)},
         "org.freedesktop.DBus.Error.LimitsExceeded"},
        {"65 entries to Open",
         "Open",
         {QStringList{QStringLiteral("vantop://")}, platformData(65)},
         "org.freedesktop.DBus.Error.LimitsExceeded"},
        {"65 entries to ActivateAction",
         "ActivateAction",
         {QStringLiteral("quit"), QVariantList(), platformData(65)},
         "org.freedesktop.DBus.Error.LimitsExceeded"},
        {"64 entries to Activate", "Activate", {platformData(64)}, nullptr},
    };
    expectAnswers(*first, calls);
    const auto second = probe(testId());
    EXPECT_EQ(second->nextLine(), "secondary");
    EXPECT_EQ(first->nextLine(), "activated");
}

INSTANTIATE_TEST_SUITE_P(Bus, SingleInstanceOnTheBus, testing::Values(Meeting::sessionBus),
                         meetingName);

class SingleInstanceWithoutABus : public SingleInstanceMeeting {};

TEST_P(SingleInstanceWithoutABus, AnUnfitRuntimeFolderSendsThemToTheTemporaryFolder) {
    const QString open = runtime_.filePath(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_EQ(chmod(QFile::encodeName(open).constData(), 0755), 0);
    environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), open);

    const auto first = probe(testId());
    ASSERT_EQ(first->nextLine(), "primary");
    const QString folder = shared_.filePath(QStringLiteral("vantopad-%1").arg(geteuid()));
    EXPECT_TRUE(QFile::exists(folder + u'/' + testId() + ".socket"));
    EXPECT_FALSE(QFile::exists(open + u'/' + testId() + ".socket"));
    const auto second = probe(testId());
    EXPECT_EQ(second->nextLine(), "secondary");
    EXPECT_EQ(first->nextLine(), "activated");
}

INSTANTIATE_TEST_SUITE_P(NoBus, SingleInstanceWithoutABus, testing::Values(Meeting::runtimeFolder),
                         meetingName);

// In this program there is no session bus: these meet through the runtime folder.
TEST(SingleInstanceTest, SecondInstanceInTheSameProcessActivatesTheFirst) {
    SingleInstance first(testId());
    ASSERT_TRUE(first.tryBecomePrimary());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    SingleInstance second(testId());
    EXPECT_FALSE(second.tryBecomePrimary());
    EXPECT_TRUE(processEventsUntil([&] { return activations.count() == 1; }));
}

TEST(SingleInstanceTest, OtherNamesDoNotMeet) {
    SingleInstance vantopad(testId() + QStringLiteral("Vantopad"));
    SingleInstance dialer(testId() + QStringLiteral("VPDialer"));
    EXPECT_TRUE(vantopad.tryBecomePrimary());
    EXPECT_TRUE(dialer.tryBecomePrimary());
}

TEST(SingleInstanceTest, StrayMessagesAreDroppedWithoutActivation) {
    SingleInstance first(testId());
    ASSERT_TRUE(first.tryBecomePrimary());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    const QString socketPath = SingleInstance::privateSocketFolder() + u'/' + testId() + ".socket";

    const QByteArray messages[] = {
        "hello\n",       "ACTIVATE\n",          "activate now\n",
        "x\nactivate\n", QByteArray(4096, 'x'), QByteArray("activate\0\n", 10),
    };
    for (const QByteArray& message : messages) {
        SCOPED_TRACE(message.left(16).toStdString());
        QLocalSocket stray;
        stray.connectToServer(socketPath);
        ASSERT_TRUE(stray.waitForConnected(waitMilliseconds));
        stray.write(message);
        ASSERT_TRUE(stray.waitForBytesWritten(waitMilliseconds));
        EXPECT_TRUE(
            processEventsUntil([&] { return stray.state() == QLocalSocket::UnconnectedState; }));
        EXPECT_EQ(activations.count(), 0);
    }

    SingleInstance second(testId());
    EXPECT_FALSE(second.tryBecomePrimary());
    EXPECT_TRUE(processEventsUntil([&] { return activations.count() == 1; }));
}

// The folder for the socket, by what XDG_RUNTIME_DIR names and what the temporary folder holds.
class PrivateSocketFolderTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temporary_.isValid());
        savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        savedTemporary_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary_.path()));
        fallback_ = temporary_.filePath(QStringLiteral("vantopad-%1").arg(geteuid()));
    }
    void TearDown() override {
        qputenv("XDG_RUNTIME_DIR", savedRuntime_);
        if (savedTemporary_.isNull()) {
            qunsetenv("TMPDIR");
        } else {
            qputenv("TMPDIR", savedTemporary_);
        }
    }

    // A folder below the temporary one with the mode given, owned by nobody when asked.
    QString folder(const char* name, mode_t mode, bool ownedByNobody = false) {
        const QString path = temporary_.filePath(QString::fromLatin1(name));
        const QByteArray encoded = QFile::encodeName(path);
        EXPECT_EQ(mkdir(encoded.constData(), 0700), 0);
        EXPECT_EQ(chmod(encoded.constData(), mode), 0);
        if (ownedByNobody) {
            const passwd* nobody = getpwnam("nobody");
            EXPECT_TRUE(nobody && chown(encoded.constData(), nobody->pw_uid, nobody->pw_gid) == 0);
        }
        return path;
    }

    mode_t modeOf(const QString& path) {
        struct stat status {};
        EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &status), 0);
        return status.st_mode & 07777;
    }

    QTemporaryDir temporary_;
    QByteArray savedRuntime_;
    QByteArray savedTemporary_;
    QString fallback_;
};

TEST_F(PrivateSocketFolderTest, AGoodRuntimeFolderIsTakenElseOneOfOurOwnIsMade) {
    struct Case {
        const char* what;
        std::function<QString()> runtime;  // the value of XDG_RUNTIME_DIR; null: unset
        bool needsRoot;
        bool takesRuntime;
    };
    const std::vector<Case> cases = {
        {"private runtime folder", [&] { return folder("runtime-700", 0700); }, false, true},
        {"unset", nullptr, false, false},
        {"empty", [] { return QString(); }, false, false},
        {"relative", [] { return QStringLiteral("run/user"); }, false, false},
        {"missing", [&] { return temporary_.filePath(QStringLiteral("missing")); }, false, false},
        {"open to the group", [&] { return folder("runtime-750", 0750); }, false, false},
        {"open to all", [&] { return folder("runtime-1777", 01777); }, false, false},
        {"a file",
         [&] {
             const QString path = temporary_.filePath(QStringLiteral("file"));
             QFile file(path);
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             EXPECT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
             return path;
         },
         false, false},
        {"another user's", [&] { return folder("runtime-nobody", 0700, true); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && geteuid() != 0) {
            std::printf("skipped case '%s': needs root to give a folder to nobody\n", c.what);
            continue;
        }
        QDir(fallback_).removeRecursively();
        const QString runtime = c.runtime ? c.runtime() : QString();
        if (c.runtime) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
        EXPECT_EQ(SingleInstance::privateSocketFolder(), c.takesRuntime ? runtime : fallback_);
        if (!c.takesRuntime) {
            EXPECT_EQ(modeOf(fallback_), 0700u);
        }
    }
}

TEST_F(PrivateSocketFolderTest, OurFolderInTheTemporaryFolderIsRefusedWhenNotPrivate) {
    qunsetenv("XDG_RUNTIME_DIR");
    const QByteArray path = QFile::encodeName(fallback_);
    struct Case {
        const char* what;
        std::function<void()> make;
        bool needsRoot;
    };
    const std::vector<Case> cases = {
        {"open to all", [&] { mkdir(path.constData(), 0700), chmod(path.constData(), 0777); },
         false},
        {"a link to a private folder",
         [&] {
             EXPECT_EQ(symlink(QFile::encodeName(folder("elsewhere", 0700)).constData(),
                               path.constData()),
                       0);
         },
         false},
        {"another user's",
         [&] {
             mkdir(path.constData(), 0700);
             const passwd* nobody = getpwnam("nobody");
             EXPECT_TRUE(nobody && chown(path.constData(), nobody->pw_uid, nobody->pw_gid) == 0);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && geteuid() != 0) {
            std::printf("skipped case '%s': needs root to give a folder to nobody\n", c.what);
            continue;
        }
        QFile::remove(fallback_);
        QDir(fallback_).removeRecursively();
        c.make();
        EXPECT_EQ(SingleInstance::privateSocketFolder(), QString());
        // With no private place to meet, a start runs on its own rather than not at all.
        SingleInstance alone(testId());
        EXPECT_TRUE(alone.tryBecomePrimary());
    }
}

}  // namespace
}  // namespace vp
