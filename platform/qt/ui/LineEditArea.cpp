#include "platform/qt/ui/LineEditArea.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace vp {

namespace {

// QLineEdit's own space between its contents rectangle and its text, on the left and the right.
constexpr int kHorizontalMargin = 2;

}  // namespace

QRect lineEditArea(const QLineEdit* field) {
    // The option as QLineEdit makes it for the style.
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field->isReadOnly()) option.state |= QStyle::State_ReadOnly;
    const QRect contents = field->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins());
    return contents.adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
}

}  // namespace vp
