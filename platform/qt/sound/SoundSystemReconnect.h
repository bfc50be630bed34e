#pragma once

#include <QPointer>

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

class QObject;

namespace vp {

// Qt 6.4's PulseAudio engines (inside QtMultimedia: one lists the outputs, one serves the sinks)
// try to connect again once, 3 s after they lost the sound server, and give up for good when the
// server is not back by then: every later sink fails at once, for the rest of the process. This
// keeps hold of those engines, caught as the uses of the sound system make them, and asks them to
// connect again when sinks keep failing long after Qt's own attempt. Where there is no such engine
// (another backend, another Qt), nothing is caught and nothing is asked. Qt makes them at the
// process's first use of the sound system and at its first sink.
//
// Lives on the thread that plays, which must be the thread that first uses the sound system:
// an engine answers on the thread that made it.
class SoundSystemReconnect {
public:
    using Clock = std::chrono::steady_clock;
    // How long after the last tone that started (or the last attempt) a failing sink asks the
    // engine to connect again: past Qt's own attempt, 3 s after the loss.
    static constexpr std::chrono::milliseconds kQuietBeforeAsking{3500};

    explicit SoundSystemReconnect(std::chrono::milliseconds quietBeforeAsking = kQuietBeforeAsking)
        : quietBeforeAsking_(quietBeforeAsking) {}

    // Runs `use`, a use of the sound system, and keeps the engines it makes.
    void use(const std::function<void()>& use);
    std::size_t caught() const { return engines_.size(); }

    // A tone started: the sound system works.
    void started();
    // A new sink failed at once, for want of a server. Asks the engines to connect again if it
    // is time; true if they were asked, and a new sink may start now.
    bool reconnectAfterFailure();

private:
    std::chrono::milliseconds quietBeforeAsking_;
    std::vector<QPointer<QObject>> engines_;
    Clock::time_point lastGood_ = Clock::now();
};

}  // namespace vp
