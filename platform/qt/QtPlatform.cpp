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
          auto* qtWindow = dynamic_cast<QtWindow*>(window);
          return qtWindow ? qtWindow->widget() : nullptr;
      }),
      sounds(log),
      bundle(std::move(version)),
      platform_{log,   preferences, workspace, alerts, sounds,      clipboard, addressBooks,
                *this, locale,      scheduler, bundle, application, letters} {}

void QtPlatform::setMainWindow(QtWindow* window) {
    application.setWindow(window ? window->widget() : nullptr);
    if (!window || !window->widget() || waitingFetches_) return;
    waitingFetches_.emplace();
    const auto release = [this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) startWaitingFetches();
    };
    AfterFirstPaint::call(window->widget(), release);
    // A window that starts minimised is not painted until it is restored; the fetches do not
    // wait for that.
    QTimer::singleShot(kLongestFetchWaitMilliseconds, window->widget(), release);
}

void QtPlatform::startWaitingFetches() {
    if (!waitingFetches_) return;
    std::vector<WaitingFetch> waiting = std::move(*waitingFetches_);
    waitingFetches_.reset();
    for (WaitingFetch& request : waiting) fetcher.fetch(request.url, std::move(request.completion));
}

void QtPlatform::fetch(const std::string& url, Completion completion) {
    if (waitingFetches_) {
        waitingFetches_->push_back({url, std::move(completion)});
    } else {
        fetcher.fetch(url, std::move(completion));
    }
}

}  // namespace vp
