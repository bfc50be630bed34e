#include "platform/qt/base/QtLetterSet.h"

#include <QChar>

namespace vp {

bool QtLetterSet::containsLetter(TextView text) {
    for (std::size_t i = 0; i < text.size();) {
        const char32_t codePoint = nextCodePoint(text, i);
        if (QChar::isLetter(codePoint) || QChar::isMark(codePoint)) return true;
    }
    return false;
}

bool QtLetterSet::isControlOrFormat(char32_t codePoint) {
    const QChar::Category category = QChar::category(codePoint);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

}  // namespace vp
