#include "platform/qt/ui/FittingField.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

namespace vp {

namespace {

// QLineEdit's own inner margin on each side, and room for the cursor.
constexpr int kInnerMargin = 2;
constexpr int kCursorRoom = 2;

int textWidthOf(const QLineEdit* field) {
    const QMargins margins = field->textMargins();
    int width = field->contentsRect().width() - margins.left() - margins.right() -
                2 * kInnerMargin - kCursorRoom;
    if (field->hasFrame()) {
        width -= 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    }
    return width;
}

}  // namespace

void FittingField::install(QLineEdit* field) {
    if (!field) return;
    auto* fitting = new FittingField(field);
    field->installEventFilter(fitting);
    connect(field, &QLineEdit::textChanged, fitting, [fitting] { fitting->fit(); });
}

FittingField::FittingField(QLineEdit* field) : QObject(field), field_(field) {}

bool FittingField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && !fitting_) {
        switch (event->type()) {
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Polish:
            case QEvent::LanguageChange:
                fit();
                break;
            case QEvent::StyleChange:
                ownPixelSize_ = 0;
                fit();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void FittingField::fit() {
    if (fitting_) return;
    fitting_ = true;
    field_->ensurePolished();
    if (ownPixelSize_ <= 0) ownPixelSize_ = field_->font().pixelSize();
    if (ownPixelSize_ > 0) {
        const QString shown = field_->text().isEmpty() ? field_->placeholderText() : field_->text();
        const int room = textWidthOf(field_);
        QFont font = field_->font();
        int pixelSize = ownPixelSize_;
        for (; pixelSize > kSmallestPixelSize; --pixelSize) {
            font.setPixelSize(pixelSize);
            if (QFontMetrics(font).horizontalAdvance(shown) <= room) break;
        }
        if (pixelSize != field_->font().pixelSize()) {
            font.setPixelSize(pixelSize);
            field_->setFont(font);
        }
    }
    fitting_ = false;
}

}  // namespace vp
