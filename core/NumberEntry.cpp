#include "core/NumberEntry.h"

#include <optional>

#include "core/PhoneNumberFormatter.h"

namespace vp {

namespace {

constexpr char16_t kDigitOfLetter[26] = {
    u'2', u'2', u'2', u'3', u'3', u'3', u'4', u'4', u'4', u'5', u'5', u'5', u'6',
    u'6', u'6', u'7', u'7', u'7', u'7', u'8', u'8', u'8', u'9', u'9', u'9', u'9',
};

struct PreparedField {
    Text text;  // the field's text after letters to digits
    std::optional<Text> regionCode;
};

// Letters to digits on the field, then the region and its name are looked up and logged. A field
// without lower-case letters is not set again: that would change nothing but cost a relayout.
PreparedField prepareField(TextField& field, Locale& locale, Log& log) {
    Text text = field.stringValue();
    Text digits = replaceLettersWithNumbers(text);
    const bool replaced = digits != text;
    if (replaced) field.setStringValue(digits);
    const std::optional<Text> regionCode = locale.regionCode();
    log.log(u"countryCode = " + orNull(regionCode));
    log.log(u"countryName = " + orNull(locale.displayNameForRegion(regionCode)));
    // The field may hold the text differently from how it was given; read what it holds.
    return {replaced ? field.stringValue() : std::move(text), regionCode};
}

}  // namespace

Text replaceLettersWithNumbers(TextView text) {
    Text result(text);
    for (char16_t& unit : result) {
        if (unit >= u'a' && unit <= u'z') unit = kDigitOfLetter[unit - u'a'];
    }
    return result;
}

Text takeFormatAwayFrom(TextView text) {
    Text withoutOpening;
    withoutOpening.reserve(text.size());
    for (char16_t unit : text) {
        if (unit != u'(') withoutOpening += unit;
    }
    Text result;
    result.reserve(withoutOpening.size());
    for (std::size_t i = 0; i < withoutOpening.size(); ++i) {
        if (withoutOpening[i] == u')' && i + 1 < withoutOpening.size() &&
            withoutOpening[i + 1] == u' ') {
            result += u'-';
            ++i;
        } else {
            result += withoutOpening[i];
        }
    }
    return result;
}

void updateFieldWithKeyValue(TextField* numText, TextView value, Locale& locale, Log& log) {
    if (!numText) return;
    PreparedField field = prepareField(*numText, locale, log);
    field.text += value;
    const PhoneNumberFormatter formatter;
    numText->setStringValue(formatter.formatWithLocale(field.text, field.regionCode));
}

void updateFieldAfterEdit(TextField* numTextField, TextField& edited, Locale& locale, Log& log) {
    if (!numTextField) return;
    const std::optional<Text> regionCode = prepareField(*numTextField, locale, log).regionCode;
    const Text editedText = edited.stringValue();
    const PhoneNumberFormatter formatter;
    numTextField->setStringValue(formatter.formatWithLocale(editedText, regionCode));
    log.log(u"changed");
}

namespace {

bool isLineBreak(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

}  // namespace

Text pastedNumberText(TextView pasted, const std::function<bool(char32_t)>& isControlOrFormat) {
    Text line;
    bool holdsMoreThanSpaces = false;
    for (std::size_t i = 0; i < pasted.size();) {
        const std::size_t start = i;
        const char32_t c = nextCodePoint(pasted, i);
        if (isLineBreak(c)) {
            if (holdsMoreThanSpaces) return line;
            line.clear();
            continue;
        }
        if (isControlOrFormat(c)) continue;
        line.append(pasted.substr(start, i - start));
        if (c != u' ') holdsMoreThanSpaces = true;
    }
    return holdsMoreThanSpaces ? line : Text();
}

}  // namespace vp
