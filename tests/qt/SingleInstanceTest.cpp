#include <gtest/gtest.h>

#include <signal.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QString>

#include <functional>

#include "platform/qt/SingleInstance.h"

namespace vp {
namespace {

constexpr int waitMilliseconds = 10000;

// A name for this test alone, so that neither a running program nor another test answers.
QString testName() {
    return QStringLiteral("single-instance-test-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()));
}

// Runs the event loop until the condition holds or the wait is over; whether it holds.
bool processEventsUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(waitMilliseconds);
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return condition();
}

// The probe program as another process; killed by its pid at the latest when the test ends.
class Probe {
public:
    explicit Probe(const QString& name) {
        process_.start(QStringLiteral(VP_TEST_HELPER_DIR "/single_instance_probe"), {name});
    }
    ~Probe() { kill(); }

    // The next line it prints, or what it has printed of it when the wait is over.
    QByteArray nextLine() {
        const QDeadlineTimer deadline(waitMilliseconds);
        while (!process_.canReadLine() && !deadline.hasExpired()) {
            if (!process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) break;
        }
        return process_.readLine().trimmed();
    }

    // As a crash would end it: no clean-up runs.
    void kill() {
        if (process_.state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished(waitMilliseconds);
    }

private:
    QProcess process_;
};

TEST(SingleInstanceTest, SecondStartInAnotherProcessActivatesTheFirstAndExits) {
    SingleInstance first(testName());
    ASSERT_TRUE(first.tryBecomePrimary());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    Probe second(testName());
    EXPECT_EQ(second.nextLine(), "secondary");
    EXPECT_TRUE(processEventsUntil([&] { return activations.count() == 1; }));
}

TEST(SingleInstanceTest, SecondInstanceInTheSameProcessActivatesTheFirst) {
    SingleInstance first(testName());
    ASSERT_TRUE(first.tryBecomePrimary());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    SingleInstance second(testName());
    EXPECT_FALSE(second.tryBecomePrimary());
    EXPECT_TRUE(processEventsUntil([&] { return activations.count() == 1; }));
}

TEST(SingleInstanceTest, ANewStartBecomesFirstAtOnceAfterTheFirstCrashed) {
    Probe first(testName());
    ASSERT_EQ(first.nextLine(), "primary");
    {
        SingleInstance second(testName());
        EXPECT_FALSE(second.tryBecomePrimary());
        EXPECT_EQ(first.nextLine(), "activated");
    }

    first.kill();
    SingleInstance next(testName());
    EXPECT_TRUE(next.tryBecomePrimary());
}

TEST(SingleInstanceTest, OtherNamesDoNotMeet) {
    SingleInstance vantopad(testName() + QStringLiteral("-vantopad"));
    SingleInstance dialer(testName() + QStringLiteral("-vpdialer"));
    EXPECT_TRUE(vantopad.tryBecomePrimary());
    EXPECT_TRUE(dialer.tryBecomePrimary());
}

TEST(SingleInstanceTest, StrayMessagesAreDroppedWithoutActivation) {
    SingleInstance first(testName());
    ASSERT_TRUE(first.tryBecomePrimary());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    const QByteArray messages[] = {
        "hello\n",       "ACTIVATE\n",          "activate now\n",
        "x\nactivate\n", QByteArray(4096, 'x'), QByteArray("activate\0\n", 10),
    };
    for (const QByteArray& message : messages) {
        SCOPED_TRACE(message.left(16).toStdString());
        QLocalSocket stray;
        stray.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        stray.connectToServer(first.serverName());
        ASSERT_TRUE(stray.waitForConnected(waitMilliseconds));
        stray.write(message);
        ASSERT_TRUE(stray.waitForBytesWritten(waitMilliseconds));
        EXPECT_TRUE(
            processEventsUntil([&] { return stray.state() == QLocalSocket::UnconnectedState; }));
        EXPECT_EQ(activations.count(), 0);
    }

    SingleInstance second(testName());
    EXPECT_FALSE(second.tryBecomePrimary());
    EXPECT_TRUE(processEventsUntil([&] { return activations.count() == 1; }));
}

}  // namespace
}  // namespace vp
