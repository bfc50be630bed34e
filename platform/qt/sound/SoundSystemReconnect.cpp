#include "platform/qt/sound/SoundSystemReconnect.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <mutex>

// QtCore's table of hooks for debugging tools (GammaRay and the like), exported by QtCore:
// entry 1 is the table's size, entry 3 is called with every QObject made, entry 4 with every
// QObject destroyed.
extern quintptr qtHookData[];

namespace vp {

namespace {

constexpr int kHookDataSize = 1;
constexpr int kAddObjectHook = 3;
constexpr int kRemoveObjectHook = 4;
constexpr char kPulseEngineClass[] = "QPulseAudioEngine";

using ObjectHook = void (*)(QObject*);

std::atomic_ref<quintptr> hook(int index) { return std::atomic_ref<quintptr>(qtHookData[index]); }

// The objects made on this thread while it catches engines; null on other threads.
thread_local std::vector<QObject*>* madeHere = nullptr;
// The hooks found in the table, called on from ours.
std::atomic<quintptr> previousAdd{0};
std::atomic<quintptr> previousRemove{0};

void objectAdded(QObject* object) {
    if (madeHere) madeHere->push_back(object);
    if (const quintptr previous = previousAdd.load())
        reinterpret_cast<ObjectHook>(previous)(object);
}

void objectRemoved(QObject* object) {
    if (madeHere) std::erase(*madeHere, object);
    if (const quintptr previous = previousRemove.load()) {
        reinterpret_cast<ObjectHook>(previous)(object);
    }
}

// Our hooks stay in the table while any thread catches; the last one out puts back what was there.
std::mutex catchersMutex;
int catchers = 0;

void startCatching() {
    std::lock_guard lock(catchersMutex);
    if (catchers++ > 0) return;
    previousAdd = hook(kAddObjectHook).load();
    previousRemove = hook(kRemoveObjectHook).load();
    hook(kRemoveObjectHook).store(reinterpret_cast<quintptr>(&objectRemoved));
    hook(kAddObjectHook).store(reinterpret_cast<quintptr>(&objectAdded));
}

void stopCatching() {
    std::lock_guard lock(catchersMutex);
    if (--catchers > 0) return;
    hook(kAddObjectHook).store(previousAdd.load());
    hook(kRemoveObjectHook).store(previousRemove.load());
}

}  // namespace

SoundSystemReconnect::SoundSystemReconnect(QObject* parent,
                                           std::chrono::milliseconds quietBeforeAsking)
    : QObject(parent), quietBeforeAsking_(quietBeforeAsking) {}

void SoundSystemReconnect::use(const std::function<void()>& use) {
    if (hook(kHookDataSize).load() <= kRemoveObjectHook) {
        use();
        return;
    }
    std::vector<QObject*> made;
    madeHere = &made;
    startCatching();
    use();
    stopCatching();
    madeHere = nullptr;
    // Made while being caught, the objects are whole now, so their class is their own.
    for (QObject* object : made) {
        if (qstrcmp(object->metaObject()->className(), kPulseEngineClass) != 0 ||
            object->thread() != QThread::currentThread()) {
            continue;
        }
        engines_.emplace_back(object);
        // Each loss, also of an attempt, puts another attempt of Qt's 3 s ahead.
        connect(object, SIGNAL(contextFailed()), this, SLOT(engineLostServer()));
        // Made just now, it may have found no server already.
        lastAttempt_ = Clock::now();
    }
}

void SoundSystemReconnect::engineLostServer() { lastAttempt_ = Clock::now(); }

bool SoundSystemReconnect::reconnectAfterFailure() {
    std::erase_if(engines_, [](const QPointer<QObject>& engine) { return engine.isNull(); });
    const Clock::time_point now = Clock::now();
    if (engines_.empty() || now - lastAttempt_ < quietBeforeAsking_) return false;
    // Counted as an attempt whatever comes of it, so a server that stays away is asked at most
    // once every few seconds, and only while keys are pressed.
    lastAttempt_ = now;
    bool asked = false;
    for (const QPointer<QObject>& engine : engines_) {
        asked |= QMetaObject::invokeMethod(engine, "prepare", Qt::DirectConnection);
    }
    return asked;
}

}  // namespace vp
