#include "platform/qt/ui/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vp {

AfterFirstPaint* AfterFirstPaint::call(QWidget* widget, std::function<void()> function) {
    return new AfterFirstPaint(widget, std::move(function));
}

AfterFirstPaint::AfterFirstPaint(QWidget* widget, std::function<void()> function)
    : QObject(widget), function_(std::move(function)) {
    widget->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // The paint is still to come; the call waits until the event loop is back.
        QTimer::singleShot(0, this, [this] {
            function_();
            deleteLater();
        });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vp
