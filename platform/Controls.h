#pragma once

#include <cstdint>
#include <string>

#include "platform/Text.h"

namespace vp {

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// A blurred background laid into a view behind its contents.
struct VisualEffect {
    static constexpr int kMaterialDark = 2;
    static constexpr int kBlendingBehindWindow = 0;
    static constexpr int kStateActive = 1;
    Rect frame;
    int material = kMaterialDark;
    int blendingMode = kBlendingBehindWindow;
    int state = kStateActive;
};

class View {
public:
    virtual ~View() = default;
    // The tag the interface description gave the view; 0 when none.
    virtual std::int64_t tag() const = 0;
    virtual void setHidden(bool hidden) = 0;
    virtual bool isHidden() const = 0;
    // The view's frame in its parent's coordinates.
    virtual Rect frame() const = 0;
    // The view inside this one (or this one) that carries the tag, or null.
    virtual View* viewWithTag(std::int64_t tag) = 0;
    // Adds a visual-effect subview ordered directly below the sibling (on top when null).
    virtual void addVisualEffectView(const VisualEffect& effect, View* below) = 0;
};

class TextField;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    // Sent after each edit by the user; the object is the field whose text changed.
    virtual void controlTextDidChange(TextField& object) = 0;
    // Sent when the user's insertion would have made the text longer than the field takes: the
    // insertion is refused whole and the text is as it was.
    virtual void controlTextWasRefused(TextField& /*object*/) {}
};

class TextField : public virtual View {
public:
    virtual Text stringValue() const = 0;
    virtual void setStringValue(TextView text) = 0;
    // The delegate told of the user's edits; null for none. Not owned.
    virtual void setDelegate(TextFieldDelegate* delegate) = 0;
};

class ImageView : public virtual View {
public:
    // Shows the named picture resource; a missing resource leaves the view without a picture.
    virtual void setImageNamed(const std::string& name) = 0;
    // Whether a mouse-down on the view may start dragging the window.
    virtual void setMovesWindow(bool movesWindow) = 0;
};

class Button : public virtual View {
public:
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
};

class MenuItem {
public:
    static constexpr int kOnState = 1;
    static constexpr int kOffState = 0;
    static constexpr int kMixedState = -1;
    virtual ~MenuItem() = default;
    virtual int state() const = 0;
    virtual void setState(int state) = 0;
};

class Window {
public:
    static constexpr unsigned kFullSizeContentViewMask = 0x8000;
    static constexpr int kTitleVisible = 0;
    virtual ~Window() = default;
    virtual void setTitlebarAppearsTransparent(bool transparent) = 0;
    virtual unsigned styleMask() const = 0;
    virtual void setStyleMask(unsigned mask) = 0;
    virtual void setTitleVisibility(int visibility) = 0;
    virtual void setTitle(TextView title) = 0;
    // Lets a drag on the window's background move the window.
    virtual void setMovableByWindowBackground(bool movable) = 0;
};

}  // namespace vp
