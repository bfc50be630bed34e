#include "platform/qt/ui/FieldHint.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

#include "platform/qt/ui/LineEditArea.h"

namespace vp {

void FieldHint::install(QLineEdit* field) {
    if (field) field->installEventFilter(new FieldHint(field));
}

FieldHint::FieldHint(QLineEdit* field) : QObject(field), field_(field) {}

bool FieldHint::leftOutByField() const {
    return field_->text().isEmpty() && !field_->placeholderText().isEmpty() &&
           (field_->alignment() & Qt::AlignHCenter) && field_->hasFocus();
}

bool FieldHint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::Paint && leftOutByField()) {
        // The field paints itself first (QObject::event is public and dispatches to it); the
        // hint goes over what it drew.
        static_cast<QObject*>(field_)->event(event);
        draw();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void FieldHint::draw() {
    // Placed as QLineEdit places its own: one line high at the field's vertical alignment.
    const QRect area = lineEditArea(field_);
    const QFontMetrics metrics = field_->fontMetrics();
    const Qt::Alignment alignment = field_->alignment();
    int top = area.y();
    if (alignment & Qt::AlignBottom) {
        top = area.y() + area.height() - metrics.height();
    } else if (alignment & Qt::AlignVCenter) {
        top = area.y() + (area.height() - metrics.height() + 1) / 2;
    }
    const QRect line(area.x(), top, area.width(), metrics.height());

    QPainter painter(field_);
    painter.setPen(field_->palette().placeholderText().color());
    const QString text =
        metrics.elidedText(field_->placeholderText(), Qt::ElideRight, line.width());
    painter.drawText(line, int(QStyle::visualAlignment(field_->layoutDirection(), alignment)),
                     text);
}

}  // namespace vp
