#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

namespace vp {

// Qt 6.4's PulseAudio engines (inside QtMultimedia: one lists the outputs, one serves the sinks)
// try to connect again 3 s after they lose the sound server, and give up for good when that
// attempt cannot reach the server at all: every later sink fails at once, for the rest of the
// process. This keeps hold of those engines, caught as the uses of the sound system make them
// (Qt makes them at the first use and at the first sink), and asks them to connect again when a
// sink fails for want of a server and no attempt of Qt's can be on its way. Where there is no
// such engine (another backend, another Qt), nothing is caught and nothing is asked.
//
// Lives on the thread that plays, which must be the thread that first uses the sound system:
// an engine answers on the thread that made it.
class SoundSystemReconnect : public QObject {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;
    // How long after an engine lost the server (Qt's attempt comes 3 s after), or after the last
    // attempt of ours, the engines may be asked: two attempts at once would connect twice.
    static constexpr std::chrono::milliseconds kQuietBeforeAsking{3500};

    explicit SoundSystemReconnect(QObject* parent = nullptr,
                                  std::chrono::milliseconds quietBeforeAsking = kQuietBeforeAsking);

    // Runs `use`, a use of the sound system, and keeps the engines it makes.
    void use(const std::function<void()>& use);
    std::size_t caught() const { return engines_.size(); }

    // A new sink failed at once, for want of a server. Asks the engines to connect again if it
    // is time; true if they were asked, and a new sink may start now.
    bool reconnectAfterFailure();

private Q_SLOTS:
    void engineLostServer();

private:
    std::chrono::milliseconds quietBeforeAsking_;
    std::vector<QPointer<QObject>> engines_;
    // The last time an engine lost the server or was asked to connect.
    Clock::time_point lastAttempt_ = Clock::now();
};

}  // namespace vp
