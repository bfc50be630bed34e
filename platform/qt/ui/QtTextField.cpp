#include "platform/qt/ui/QtTextField.h"

#include <QTimer>

#include <algorithm>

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
    : QtView(lineEdit, std::move(finder)),
      lineEdit_(lineEdit),
      longest_(lineEdit->maxLength()),
      accepted_(lineEdit->text()) {
    // QLineEdit cuts an insertion at maxLength before it copies it (a 10 MiB paste costs
    // nothing) and says so with inputRejected; the rest of the refusal is ours.
    QObject::connect(lineEdit_, &QLineEdit::textEdited, lineEdit_, [this] { textEdited(); });
    QObject::connect(lineEdit_, &QLineEdit::inputRejected, lineEdit_, [this] { inputRejected(); });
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
    // The program's own text is never cut.
    lineEdit_->setMaxLength(std::max(longest_, int(after.size())));
    accepted_ = after;
    lineEdit_->setText(after);
    if (focused) lineEdit_->setCursorPosition(cursorAfterReformat(before, cursor, after));
}

void QtTextField::setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }

void QtTextField::textEdited() {
    if (refusing_) {
        refusing_ = false;
        // Back to the text before the edit, the cursor where the insertion began.
        const QString cut = lineEdit_->text();
        const int cursor = lineEdit_->cursorPosition() - int(cut.size() - accepted_.size());
        lineEdit_->setText(accepted_);
        lineEdit_->setCursorPosition(std::clamp(cursor, 0, int(accepted_.size())));
        refused();
        return;
    }
    accepted_ = lineEdit_->text();
    if (delegate_) delegate_->controlTextDidChange(*this);
    if (lineEdit_) accepted_ = lineEdit_->text();
}

void QtTextField::inputRejected() {
    refusing_ = true;
    // A full field takes nothing, and then no edit follows.
    QTimer::singleShot(0, lineEdit_, [this] {
        if (!refusing_) return;
        refusing_ = false;
        refused();
    });
}

void QtTextField::refused() {
    if (delegate_) delegate_->controlTextWasRefused(*this);
}

}  // namespace vp
