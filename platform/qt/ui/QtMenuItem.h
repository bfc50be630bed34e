#pragma once

#include <QAction>
#include <QPointer>

#include "platform/Controls.h"

namespace vp {

// A menu item on a checkable action. The item's state belongs to the controller: choosing the
// item does not flip it by itself (see restoreState).
class QtMenuItem : public MenuItem {
public:
    explicit QtMenuItem(QAction* action);

    int state() const override { return state_; }
    void setState(int state) override;

    // Undoes the check mark Qt flips on its own when the item is chosen.
    void restoreState();
    QAction* action() const { return action_; }

private:
    QPointer<QAction> action_;
    int state_ = kOffState;
};

}  // namespace vp
