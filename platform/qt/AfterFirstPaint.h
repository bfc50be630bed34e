#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace vp {

// Calls a function once, as soon as the widget has been painted for the first time, so that
// work which can wait does not delay what the user sees first. Ends with the widget.
class AfterFirstPaint : public QObject {
public:
    static void call(QWidget* widget, std::function<void()> function);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AfterFirstPaint(QWidget* widget, std::function<void()> function);

    std::function<void()> function_;
};

}  // namespace vp
