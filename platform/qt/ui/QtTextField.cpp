#include "platform/qt/ui/QtTextField.h"

#include <limits>

namespace vp {

namespace {

bool isDigitOrPad(QChar c) { return c.isDigit() || c == '*' || c == '#' || c == '+'; }

// Where the cursor belongs after a reformat: behind the same number of digits and phone-pad
// characters as before, so typing in the middle goes on where it was and typing at the end
// stays at the end.
int cursorAfterReformat(const QString& before, int cursor, const QString& after) {
    if (cursor >= before.size()) return int(after.size());
    int significant = 0;
    for (int i = 0; i < cursor; ++i) significant += isDigitOrPad(before[i]);
    int position = 0;
    while (position < after.size() && significant > 0) {
        significant -= isDigitOrPad(after[position]);
        ++position;
    }
    return position;
}

}  // namespace

QtTextField::QtTextField(QLineEdit* lineEdit, Finder finder)
    : QtView(lineEdit, std::move(finder)), lineEdit_(lineEdit) {
    // A pasted number is kept whole, however long.
    lineEdit_->setMaxLength(std::numeric_limits<int>::max());
}

Text QtTextField::stringValue() const {
    return lineEdit_ ? lineEdit_->text().toStdU16String() : Text();
}

void QtTextField::setStringValue(TextView text) {
    if (!lineEdit_) return;
    const QString after = QString::fromStdU16String(Text(text));
    const QString before = lineEdit_->text();
    if (after == before) return;
    const int cursor = lineEdit_->cursorPosition();
    const bool focused = lineEdit_->hasFocus();
    lineEdit_->setText(after);
    if (focused) lineEdit_->setCursorPosition(cursorAfterReformat(before, cursor, after));
}

void QtTextField::setDelegate(TextFieldDelegate* delegate) {
    delegate_ = delegate;
    if (!lineEdit_) return;
    QObject::disconnect(edits_);
    if (!delegate_) return;
    edits_ = QObject::connect(lineEdit_, &QLineEdit::textEdited, lineEdit_, [this] {
        if (delegate_) delegate_->controlTextDidChange(*this);
    });
}

}  // namespace vp
