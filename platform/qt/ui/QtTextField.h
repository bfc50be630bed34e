#pragma once

#include <QLineEdit>

#include "platform/qt/ui/QtView.h"

namespace vp {

// A number field on a line edit. The delegate hears of the user's edits only, never of text
// the program sets. The user can make the text no longer than the line edit's maxLength as its
// description gives it (or than the text the program set, where that is longer): an insertion
// that would (a paste of 10 MiB) is refused whole before it is laid out, and the delegate is told.
class QtTextField : public QtView, public TextField {
public:
    QtTextField(QLineEdit* lineEdit, Finder finder);

    Text stringValue() const override;
    void setStringValue(TextView text) override;
    void setDelegate(TextFieldDelegate* delegate) override;

    QLineEdit* lineEdit() const { return lineEdit_; }

private:
    void textEdited();
    void inputRejected();
    void refused();

    QPointer<QLineEdit> lineEdit_;
    TextFieldDelegate* delegate_ = nullptr;
    // The most the user may type or paste, in UTF-16 code units.
    int longest_;
    // The text before the user's current edit, to go back to when the edit is refused.
    QString accepted_;
    bool refusing_ = false;
};

}  // namespace vp
