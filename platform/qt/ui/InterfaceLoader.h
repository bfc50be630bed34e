#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Outlets.h"

namespace vp {

class KeyboardKeys;
class QtMenuItem;
class QtWindow;

// Builds the widgets of an interface description (a Qt Designer .ui, compiled in) and makes a
// platform control of every named widget and action in it: line edits become text fields,
// PictureLabels image views, buttons buttons, checkable actions menu items, other widgets views,
// the top widget the window. The controls live as long as the loader. The keyboard reaches the
// buttons as KeyboardKeys says.
class InterfaceLoader {
public:
    using Action = std::function<void(View* sender)>;
    // The descriptions: resources/Vantopad.ui and resources/VPDialer.ui.
    enum Description { Vantopad, VPDialer };

    InterfaceLoader();
    ~InterfaceLoader();

    // Builds the description's widgets and makes their controls.
    void load(Description description);

    QWidget* rootWidget() const { return root_.get(); }
    QtWindow* window() const { return window_.get(); }

    // The control named so in the description, or null when there is none of that kind.
    template <typename Control>
    Control* outlet(const std::string& name) const {
        const auto found = controls_.find(name);
        return found == controls_.end() ? nullptr : dynamic_cast<Control*>(found->second.get());
    }
    MenuItem* menuItem(const std::string& name) const;
    // Whether the description made the named widget of this class (as Designer names classes).
    QString classOf(const std::string& name) const;

    // Hands the controller its outlets (null where the description has no such control) and
    // connects the actions.
    void bind(const Outlets& outlets, const Actions& actions);
    // Connects every control whose dynamic property "action" names one of the actions: a
    // button's click, a line edit's Return, an action's trigger. Each sends its control.
    void connectActions(const Actions& actions);
    // Names of actions the description uses that were not connected.
    std::vector<std::string> unconnectedActions() const { return unconnected_; }

private:
    View* findByTag(QWidget* within, std::int64_t tag) const;
    // Lets the content be drawn smaller than the description's size, so it fits any screen.
    void scaleContent();

    std::unique_ptr<QWidget> root_;
    std::unique_ptr<QtWindow> window_;
    std::unique_ptr<KeyboardKeys> keyboard_;
    std::map<std::string, std::unique_ptr<View>> controls_;
    struct Tagged {
        std::int64_t tag;
        QPointer<QWidget> widget;
        View* control;
    };
    std::vector<Tagged> tagged_;  // every view of controls_, in its order
    std::map<std::string, std::unique_ptr<QtMenuItem>> menuItems_;
    std::map<std::string, QString> classes_;
    std::vector<std::string> unconnected_;
};

}  // namespace vp
