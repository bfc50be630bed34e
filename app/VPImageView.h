#pragma once

#include "platform/Controls.h"

namespace vp {

// An image view of the window on which a mouse-down may drag the window. It wraps the platform's
// image view and otherwise behaves exactly like it.
class VPImageView : public ImageView {
public:
    explicit VPImageView(ImageView& base);

    static bool mouseDownCanMoveWindow() { return true; }

    std::int64_t tag() const override { return base_.tag(); }
    void setHidden(bool hidden) override { base_.setHidden(hidden); }
    bool isHidden() const override { return base_.isHidden(); }
    Rect frame() const override { return base_.frame(); }
    View* viewWithTag(std::int64_t tag) override;
    void addVisualEffectView(const VisualEffect& effect, View* below) override {
        base_.addVisualEffectView(effect, below);
    }
    void setImageNamed(const std::string& name) override { base_.setImageNamed(name); }
    void setMovesWindow(bool movesWindow) override { base_.setMovesWindow(movesWindow); }

private:
    ImageView& base_;
};

}  // namespace vp
