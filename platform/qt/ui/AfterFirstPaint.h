#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace vp {

// Calls a function once, as soon as the widget has been painted for the first time, so that
// work which can wait does not delay what the user sees first. Deleting it (or the widget)
// before then cancels the call.
class AfterFirstPaint : public QObject {
    Q_OBJECT

public:
    static AfterFirstPaint* call(QWidget* widget, std::function<void()> function);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AfterFirstPaint(QWidget* widget, std::function<void()> function);

    std::function<void()> function_;
};

}  // namespace vp
