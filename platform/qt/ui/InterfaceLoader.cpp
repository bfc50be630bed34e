/*
 * Builds one of two widget trees from its generated form, wraps the named widgets in control
 * objects and ties these to the caller's outlets and actions. load() has to come first: it fills
 * the maps of controls, classes and menu items, the tag list and the keyboard object. bind() then
 * hands out pointers from those maps and connects the widgets' signals to copies of the caller's
 * handlers. The loader owns the wrappers, so the pointers it gives out are good only while it
 * lives.
 */
#include "platform/qt/ui/InterfaceLoader.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

#include "platform/qt/ui/AccessibleContainer.h"
#include "platform/qt/ui/ControlStyle.h"
#include "platform/qt/ui/FieldHint.h"
#include "platform/qt/ui/FittingField.h"
#include "platform/qt/ui/KeyboardKeys.h"
#include "platform/qt/ui/PictureLabel.h"
#include "platform/qt/ui/QtButton.h"
#include "platform/qt/ui/QtImageView.h"
#include "platform/qt/ui/QtMenuItem.h"
#include "platform/qt/ui/QtTextField.h"
#include "platform/qt/ui/QtView.h"
#include "platform/qt/ui/QtWindow.h"
#include "platform/qt/ui/ScaledContent.h"
#include "ui_VPDialer.h"
#include "ui_Vantopad.h"

namespace vp {

namespace {

std::unique_ptr<QWidget> build(InterfaceLoader::Description description) {
    switch (description) {
        case InterfaceLoader::Vantopad: {
            auto window = std::make_unique<QMainWindow>();
            // The form holds just pointers to the widgets; their parents own them, so it can go at
            // the end of the block.
            Ui::window form;
            form.setupUi(window.get());
            return window;
        }
        case InterfaceLoader::VPDialer: {
            auto panel = std::make_unique<QWidget>();
            Ui::panel form;
            form.setupUi(panel.get());
            return panel;
        }
    }
    return nullptr;
}

// Drops one trailing colon, so "dial:" and "dial" both look up the handler "dial". An object
// without the property gives an empty name, which connectActions() takes as no action.
std::string actionNameOf(const QObject* object, const char* property = "action") {
    std::string name = object->property(property).toString().toStdString();
    if (!name.empty() && name.back() == ':') name.pop_back();
    return name;
}

}  // namespace

InterfaceLoader::InterfaceLoader() = default;

InterfaceLoader::~InterfaceLoader() {
    // The controls refer to widgets of the tree; let go of them first.
    controls_.clear();
    menuItems_.clear();
    keyboard_.reset();
    window_.reset();
}

void InterfaceLoader::load(Description description) {
    AccessibleContainer::install();
    ControlStyle::install();
    root_ = build(description);

    // Captures the loader, so it works only while the loader lives. It searches tagged_, which
    // gets this tree's views only after the loop below; a control cannot find another by tag while
    // it is being made.
    const auto finder = [this](QWidget* within, std::int64_t tag) {
        return findByTag(within, tag);
    };
    window_ = std::make_unique<QtWindow>(root_.get());
    for (QWidget* widget : root_->findChildren<QWidget*>()) {
        const std::string name = widget->objectName().toStdString();
        // Unnamed widgets cannot be asked for, and names starting with "qt_" belong to Qt's own
        // inner widgets. Where a name occurs twice, the first widget found keeps it.
        if (name.empty() || name.starts_with("qt_") || controls_.count(name)) continue;
        classes_[name] = widget->metaObject()->className();
        if (auto* label = qobject_cast<PictureLabel*>(widget)) {
            // Replaces the Qt class name noted just above with the one from the description, which
            // bind() passes on to the image view's outlet.
            classes_[name] = widget->property("designerClass").toString();
            auto image = std::make_unique<QtImageView>(label, finder);
            // The picture the description gives the view to start with.
            const QString initial = label->property("imageName").toString();
            if (!initial.isEmpty()) image->setImageNamed(initial.toStdString());
            controls_[name] = std::move(image);
        } else if (auto* lineEdit = qobject_cast<QLineEdit*>(widget)) {
            controls_[name] = std::make_unique<QtTextField>(lineEdit, finder);
            const QString look = lineEdit->property("look").toString();
            if (look == u"numberField" || look == u"panelField") {
                // Both are event filters on the same field but act on different events: the
                // fitting on resize, show and style changes, the hint on painting alone. The hint
                // may therefore swallow a paint event without the fitting missing anything.
                FittingField::install(lineEdit);
                FieldHint::install(lineEdit);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            controls_[name] = std::make_unique<QtButton>(button, finder);
        } else {
            controls_[name] = std::make_unique<QtView>(widget, finder);
        }
    }
    // A key press looks its view up by tag; the tags are the description's and never change.
    tagged_.clear();
    for (const auto& [name, control] : controls_) {
        if (auto* view = dynamic_cast<QtView*>(control.get()); view && view->widget()) {
            tagged_.push_back({view->tag(), view->widget(), control.get()});
        }
    }
    scaleContent();
    keyboard_ = std::make_unique<KeyboardKeys>(root_.get());
    for (QAction* action : root_->findChildren<QAction*>()) {
        const std::string name = action->objectName().toStdString();
        // Other actions get no entry, so menuItem() returns null for them, though connectActions()
        // can still connect them.
        if (!name.empty() && action->isCheckable()) {
            menuItems_[name] = std::make_unique<QtMenuItem>(action);
        }
    }
}

void InterfaceLoader::scaleContent() {
    // The description places every control for the window's own size: the keypad's below the
    // menu bar, the panel's in the whole panel.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(root_.get());
        mainWindow && mainWindow->centralWidget()) {
        const int menuBar = mainWindow->menuBar()->sizeHint().height();
        // The window's minimum size includes the menu bar, but only the central widget is scaled.
        // With a minimum of 300 by 500 and a bar 24 high, the content's natural size is 300 by
        // 476.
        const QSize natural = mainWindow->minimumSize() - QSize(0, menuBar);
        if (auto* content = ScaledContent::install(mainWindow->centralWidget(), natural)) {
            content->fitWindowToScreen();
        }
    } else {
        ScaledContent::install(root_.get(), root_->minimumSize());
    }
}

// Null for an unknown name; bind() writes that null into the outlet.
MenuItem* InterfaceLoader::menuItem(const std::string& name) const {
    const auto found = menuItems_.find(name);
    return found == menuItems_.end() ? nullptr : found->second.get();
}

QString InterfaceLoader::classOf(const std::string& name) const {
    const auto found = classes_.find(name);
    return found == classes_.end() ? QString() : found->second;
}

// Returns the first match in tagged_'s order, so a tag used twice is told apart only by the widget
// searched within.
View* InterfaceLoader::findByTag(QWidget* within, std::int64_t tag) const {
    for (const Tagged& view : tagged_) {
        if (view.tag == tag && view.widget && within->isAncestorOf(view.widget))
            return view.control;
    }
    return nullptr;
}

// Actions are connected last, so the outlets are already filled in when a handler first runs.
void InterfaceLoader::bind(const Outlets& outlets, const Actions& actions) {
    for (const auto& [name, outlet] : outlets.textFields) *outlet = this->outlet<TextField>(name);
    for (const auto& [name, outlet] : outlets.views) *outlet = this->outlet<View>(name);
    for (const auto& [name, outlet] : outlets.buttons) *outlet = this->outlet<Button>(name);
    for (const auto& [name, outlet] : outlets.menuItems) *outlet = menuItem(name);
    for (const auto& [name, setOutlet] : outlets.imageViews) {
        setOutlet(this->outlet<ImageView>(name), classOf(name).toStdString());
    }
    if (outlets.window) *outlets.window = window_.get();
    connectActions(actions);
}

void InterfaceLoader::connectActions(const Actions& actions) {
    unconnected_.clear();
    if (!root_) return;
    // Gives a pointer into the caller's map, or null. A name without a handler is noted in
    // unconnected_; an object that names no action is passed over silently.
    const auto actionFor = [&](const QObject* object,
                               const char* property = "action") -> const Action* {
        const std::string name = actionNameOf(object, property);
        if (name.empty()) return nullptr;
        const auto found = actions.find(name);
        if (found == actions.end()) {
            unconnected_.push_back(name);
            return nullptr;
        }
        return &found->second;
    };
    for (const auto& [name, control] : controls_) {
        auto* view = dynamic_cast<QtView*>(control.get());
        if (!view || !view->widget()) continue;
        const Action* action = actionFor(view->widget());
        if (!action) continue;
        View* sender = control.get();
        // Copied, because the connection outlasts this call and may outlast the caller's map.
        const Action call = *action;
        if (auto* button = qobject_cast<QAbstractButton*>(view->widget())) {
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [call, sender] { call(sender); });
            // Reached only by buttons whose click action was found. The keyboard object sends one
            // signal for all its buttons, so each handler checks that the pressed one is its own.
            if (const Action* held = actionFor(button, "longPressAction")) {
                QObject::connect(keyboard_.get(), &KeyboardKeys::longPressed, button,
                                 [call = *held, sender, button](QAbstractButton* pressed) {
                                     if (pressed == button) call(sender);
                                 });
            }
        } else if (auto* lineEdit = qobject_cast<QLineEdit*>(view->widget())) {
            QObject::connect(lineEdit, &QLineEdit::returnPressed, lineEdit,
                             [call, sender] { call(sender); });
        }
    }
    for (QAction* qaction : root_->findChildren<QAction*>()) {
        const Action* action = actionFor(qaction);
        if (!action) continue;
        const Action call = *action;
        QtMenuItem* item = nullptr;
        if (const auto found = menuItems_.find(qaction->objectName().toStdString());
            found != menuItems_.end()) {
            item = found->second.get();
        }
        // Qt flips a checkable action's tick before it emits triggered, so restoreState() runs
        // ahead of the handler. The sender is null because a menu action has no View.
        QObject::connect(qaction, &QAction::triggered, qaction, [call, item] {
            if (item) item->restoreState();
            call(nullptr);
        });
    }
}

}  // namespace vp
