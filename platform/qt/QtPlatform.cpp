#include "platform/qt/QtPlatform.h"

#include "platform/qt/QtWindow.h"

namespace vp {

QtPlatform::QtPlatform(const char* programName, Text version)
    : log(programName),
      preferences(&log),
      alerts([](Window* window) -> QWidget* {
          auto* qtWindow = dynamic_cast<QtWindow*>(window);
          return qtWindow ? qtWindow->widget() : nullptr;
      }),
      bundle(std::move(version)),
      platform_{log,          preferences, workspace, alerts,    sounds, clipboard,
                addressBooks, fetcher,     locale,    scheduler, bundle, application,
                letters} {}

void QtPlatform::setMainWindow(QtWindow* window) {
    application.setWindow(window ? window->widget() : nullptr);
}

}  // namespace vp
