/*
 * Builds the services, gathers them into one Platform, and holds fetches back until the main
 * window is painted or a time limit passes.
 */
#include "platform/qt/QtPlatform.h"

#include "platform/qt/ui/AfterFirstPaint.h"
#include "platform/qt/ui/QtWindow.h"

#include <QTimer>

namespace vp {

namespace {

constexpr int kLongestFetchWaitMilliseconds = 2000;

}  // namespace

QtPlatform::QtPlatform(QtLog& programLog, Text version)
    : log(programLog),
      preferences(&log),
      alerts([](Window* window) -> QWidget* {
          // Any other kind of window gives null, and its sheets then block the whole application.
          auto* qtWindow = dynamic_cast<QtWindow*>(window);
          return qtWindow ? qtWindow->widget() : nullptr;
      }),
      sounds(log),
      bundle(std::move(version)),
      platform_{log,     preferences, workspace, alerts, sounds,      clipboard, addressBooks,
                fetcher, locale,      scheduler, bundle, application, letters,   translations} {}

void QtPlatform::setMainWindow(QtWindow* window) {
    application.setWindow(window ? window->widget() : nullptr);
    if (!window || !window->widget() || fetcher.holding()) return;
    fetcher.hold();
    // Both callbacks below may outlive this object; the weak pointer expires with alive_, so a
    // late one leaves the fetcher alone.
    const auto release = [this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) fetcher.release();
    };
    AfterFirstPaint::call(window->widget(), release);
    // A window that starts minimised is not painted until it is restored; the fetches do not
    // wait for that.
    QTimer::singleShot(kLongestFetchWaitMilliseconds, window->widget(), release);
}

}  // namespace vp
