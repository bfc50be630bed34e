#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Application.h"

namespace vp {

// Hiding the application minimises its window; bringing it forward again is the window's.
class QtApplication : public Application {
public:
    void setWindow(QWidget* window) { window_ = window; }
    void hide() override;

private:
    QPointer<QWidget> window_;
};

}  // namespace vp
