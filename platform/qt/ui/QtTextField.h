#pragma once

#include <QLineEdit>

#include "platform/qt/ui/QtView.h"

namespace vp {

// A number field on a line edit. The delegate hears of the user's edits only, never of text
// the program sets.
class QtTextField : public QtView, public TextField {
public:
    QtTextField(QLineEdit* lineEdit, Finder finder);

    Text stringValue() const override;
    void setStringValue(TextView text) override;
    void setDelegate(TextFieldDelegate* delegate) override;

    QLineEdit* lineEdit() const { return lineEdit_; }

private:
    QPointer<QLineEdit> lineEdit_;
    TextFieldDelegate* delegate_ = nullptr;
    QMetaObject::Connection edits_;
};

}  // namespace vp
