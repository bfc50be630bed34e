#include "platform/qt/ui/FittingField.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include "platform/qt/ui/LineEditArea.h"
#include "platform/qt/ui/ScaledContent.h"

namespace vp {

namespace {

// The width a line edit needs for a text, as it measures it: its text's natural width and one
// pixel more (for the cursor at the end), with a pixel to spare for rounding.
int neededWidth(const QFont& font, const QString& text) {
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 2;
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
        const int room = lineEditArea(field_).width();
        // In a window drawn smaller or larger, the field's sizes are in proportion.
        const qreal scale = ScaledContent::scaleOf(field_);
        const int smallest = std::max(1, qRound(kSmallestPixelSize * scale));
        QFont font = field_->font();
        int pixelSize = std::max(smallest, qRound(ownPixelSize_ * scale));
        for (; pixelSize > smallest; --pixelSize) {
            font.setPixelSize(pixelSize);
            if (neededWidth(font, shown) <= room) break;
        }
        if (pixelSize != field_->font().pixelSize()) {
            font.setPixelSize(pixelSize);
            field_->setFont(font);
        }
    }
    fitting_ = false;
}

}  // namespace vp
