#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/Controls.h"

namespace vp {

// A view of the interface description. Views are found by tag among the views the loader made,
// which it tells each view through the finder.
class QtView : public virtual View {
public:
    using Finder = std::function<View*(QWidget* within, std::int64_t tag)>;

    QtView(QWidget* widget, Finder finder);

    std::int64_t tag() const override;
    void setHidden(bool hidden) override;
    bool isHidden() const override;
    Rect frame() const override;
    View* viewWithTag(std::int64_t tag) override;
    void addVisualEffectView(const VisualEffect& effect, View* below) override;

    QWidget* widget() const { return widget_; }

private:
    QPointer<QWidget> widget_;
    Finder finder_;
};

}  // namespace vp
