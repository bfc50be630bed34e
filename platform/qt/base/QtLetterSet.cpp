/*
 * Classifies code points and folds number texts to plain digits, spaces and hyphens where Qt's
 * Unicode data allows it. Each method walks UTF-16 text by whole code points, with nextCodePoint
 * moving the index on, so the loops have no increment of their own.
 */
#include "platform/qt/base/QtLetterSet.h"

#include <QChar>
#include <QString>

namespace vp {

namespace {

bool isDash(char32_t codePoint) {
    return (codePoint >= 0x2010 && codePoint <= 0x2015) || codePoint == 0x2212;
}

}  // namespace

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

Text QtLetterSet::foldedForDialling(TextView text) {
    // Compatibility normalization comes first: it turns full-width digits and the no-break space
    // into their plain forms, leaving fewer cases below.
    const Text normalized = QString::fromUtf16(text.data(), qsizetype(text.size()))
                                .normalized(QString::NormalizationForm_KC)
                                .toStdU16String();
    Text folded;
    folded.reserve(normalized.size());
    for (std::size_t i = 0; i < normalized.size();) {
        const char32_t codePoint = nextCodePoint(normalized, i);
        const QChar::Category category = QChar::category(codePoint);
        const int digit = QChar::digitValue(codePoint);
        // Digits of other scripts become ASCII by value: U+0665, Arabic-Indic five, gives 5 and so
        // '5'.
        if (category == QChar::Number_DecimalDigit && digit >= 0 && digit <= 9) {
            folded += static_cast<char16_t>(u'0' + digit);
        } else if (category == QChar::Separator_Space) {
            folded += u' ';
        } else if (isDash(codePoint)) {
            folded += u'-';
        } else {
            appendCodePoint(folded, codePoint);
        }
    }
    return folded;
}

}  // namespace vp
