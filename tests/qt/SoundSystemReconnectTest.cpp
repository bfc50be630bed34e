#include "platform/qt/sound/SoundSystemReconnect.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

extern quintptr qtHookData[];

// Stands in for Qt's PulseAudio engine: the class name, the slot and the signal are what the
// player knows of it.
class QPulseAudioEngine : public QObject {
    Q_OBJECT

public:
    int prepared = 0;

Q_SIGNALS:
    void contextFailed();

private Q_SLOTS:
    void prepare() { ++prepared; }
};

namespace vp {
namespace {

using namespace std::chrono_literals;

constexpr int kAddObjectHook = 3;
constexpr int kRemoveObjectHook = 4;

TEST(SoundSystemReconnect, AsksTheEnginesMadeInUseOnceTheQuietTimeHasPassed) {
    QPulseAudioEngine before;
    std::unique_ptr<QPulseAudioEngine> kept;
    std::unique_ptr<QPulseAudioEngine> gone;
    std::unique_ptr<QObject> other;
    SoundSystemReconnect soundSystem(nullptr, 0ms);
    soundSystem.use([&] {
        kept = std::make_unique<QPulseAudioEngine>();
        gone = std::make_unique<QPulseAudioEngine>();
        other = std::make_unique<QObject>();
        // Made and gone within the use: never looked at.
        QPulseAudioEngine passing;
    });
    EXPECT_EQ(soundSystem.caught(), 2u);
    gone.reset();

    EXPECT_TRUE(soundSystem.reconnectAfterFailure());
    EXPECT_EQ(kept->prepared, 1);
    EXPECT_EQ(before.prepared, 0);

    kept.reset();
    EXPECT_FALSE(soundSystem.reconnectAfterFailure()) << "no engine is left to ask";
}

// Qt tries again 3 s after each loss of the server; asked in between, an engine would connect
// twice. Here the quiet time is 300 ms.
TEST(SoundSystemReconnect, AsksOnlyOnceTheQuietTimeAfterALossOrAnAttemptHasPassed) {
    std::unique_ptr<QPulseAudioEngine> engine;
    SoundSystemReconnect soundSystem(nullptr, 300ms);
    soundSystem.use([&] { engine = std::make_unique<QPulseAudioEngine>(); });
    EXPECT_FALSE(soundSystem.reconnectAfterFailure()) << "just made, it may have tried already";

    QThread::msleep(350);
    emit engine->contextFailed();
    EXPECT_FALSE(soundSystem.reconnectAfterFailure()) << "it lost the server just now";
    EXPECT_EQ(engine->prepared, 0);

    QThread::msleep(350);
    EXPECT_TRUE(soundSystem.reconnectAfterFailure());
    EXPECT_FALSE(soundSystem.reconnectAfterFailure()) << "asked just now";
    EXPECT_EQ(engine->prepared, 1);
}

// Debugging tools keep their own hooks in the table: they go on being called, and the table is
// as it was afterwards, also when two threads use the sound system at once.
std::atomic<int> toolSawMade{0};
void toolHook(QObject*) { ++toolSawMade; }

TEST(SoundSystemReconnect, LeavesQtsHookTableAsFoundFromTwoThreadsAtOnce) {
    const quintptr toolAdd = reinterpret_cast<quintptr>(&toolHook);
    const quintptr oldAdd = qtHookData[kAddObjectHook];
    const quintptr oldRemove = qtHookData[kRemoveObjectHook];
    qtHookData[kAddObjectHook] = toolAdd;

    constexpr int kObjectsEach = 20000;
    std::vector<std::size_t> caught(2);
    std::vector<std::unique_ptr<QThread>> threads;
    for (std::size_t i = 0; i < caught.size(); ++i) {
        threads.emplace_back(QThread::create([&caught, i] {
            SoundSystemReconnect soundSystem;
            std::vector<std::unique_ptr<QObject>> engines;
            for (int round = 0; round < kObjectsEach / 2; ++round) {
                soundSystem.use([&] {
                    engines.push_back(std::make_unique<QPulseAudioEngine>());
                    QObject passing;
                });
            }
            caught[i] = soundSystem.caught();
        }));
    }
    for (auto& thread : threads) thread->start();
    for (auto& thread : threads) ASSERT_TRUE(thread->wait(60000));

    EXPECT_EQ(qtHookData[kAddObjectHook], toolAdd);
    EXPECT_EQ(qtHookData[kRemoveObjectHook], oldRemove);
    EXPECT_GE(toolSawMade.load(), 2 * kObjectsEach);
    for (std::size_t count : caught) EXPECT_EQ(count, std::size_t(kObjectsEach / 2));
    qtHookData[kAddObjectHook] = oldAdd;
}

}  // namespace
}  // namespace vp

#include "SoundSystemReconnectTest.moc"
