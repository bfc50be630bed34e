/*
 * Adapts a Qt button to the Button interface, leaving tag, visibility and frame to QtView.
 */
#pragma once

#include <QAbstractButton>

#include "platform/qt/ui/QtView.h"

namespace vp {

class QtButton : public QtView, public Button {
public:
    QtButton(QAbstractButton* button, Finder finder);

    void setEnabled(bool enabled) override;
    bool isEnabled() const override;

    QAbstractButton* button() const { return button_; }

private:
    // Turns null once Qt destroys the button.
    QPointer<QAbstractButton> button_;
};

}  // namespace vp
