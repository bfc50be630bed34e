/*
 * Turns key presses, edits and pasted text into the text of a number field. Both field updates
 * read the field, write the made-over text back, log the region, and then set the field to what
 * PhoneNumberFormatter makes of it. A key press only has its field's letters mapped to digits,
 * while an edit goes through enteredNumberText, which also folds the text and drops what cannot be
 * dialled. Nothing is remembered between calls: the field itself carries the number.
 */
#include "core/NumberEntry.h"

#include <optional>

#include "core/PhoneNumberFormatter.h"

namespace vp {

namespace {

// Indexed by the letter's distance from "a". The digits 7 and 9 carry four letters each, so "s",
// at index 18, still gives 7.
constexpr char16_t kDigitOfLetter[26] = {
    u'2', u'2', u'2', u'3', u'3', u'3', u'4', u'4', u'4', u'5', u'5', u'5', u'6',
    u'6', u'6', u'7', u'7', u'7', u'7', u'8', u'8', u'8', u'9', u'9', u'9', u'9',
};

// Sets the field to `wanted` when that differs from `current`, its text; a field is not set
// again for nothing, which would cost a relayout. Answers what the field then holds, which may
// differ from how it was given.
Text setFieldText(TextField& field, Text current, const Text& wanted) {
    if (wanted == current) return current;
    field.setStringValue(wanted);
    // Read back rather than assumed, so that the caller goes on with what the control really
    // shows.
    return field.stringValue();
}

// The region, looked up and logged with its name.
std::optional<Text> loggedRegionCode(Locale& locale, Log& log) {
    // May be empty; the formatter then returns the number text unchanged.
    const std::optional<Text> regionCode = locale.regionCode();
    log.log(u"countryCode = " + orNull(regionCode));
    log.log(u"countryName = " + orNull(locale.displayNameForRegion(regionCode)));
    return regionCode;
}

bool isLineBreak(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

}  // namespace

Text replaceLettersWithNumbers(TextView text) {
    Text result(text);
    for (char16_t& unit : result) {
        // Capitals pass through untouched, so a caller that wants them mapped must fold the text
        // first.
        if (unit >= u'a' && unit <= u'z') unit = kDigitOfLetter[unit - u'a'];
    }
    return result;
}

// Two passes, because removing a "(" can bring a ")" and a space together. "(555) 123-4567"
// becomes "555) 123-4567" and then "555-123-4567"; a ")" without a space after it stays.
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
            // Skips the space that the "-" has replaced.
            ++i;
        } else {
            result += withoutOpening[i];
        }
    }
    return result;
}

void updateFieldWithKeyValue(TextField* numText, TextView value, Locale& locale, Log& log) {
    if (!numText) return;
    const Text text = numText->stringValue();
    Text number = setFieldText(*numText, text, replaceLettersWithNumbers(text));
    const std::optional<Text> regionCode = loggedRegionCode(locale, log);
    // Appended after the mapping, so the key's value goes to the formatter as given.
    number += value;
    const PhoneNumberFormatter formatter;
    numText->setStringValue(formatter.formatWithLocale(number, regionCode));
}

void updateFieldAfterEdit(TextField* numTextField, TextField& edited, LetterSet& letters,
                          Locale& locale, Log& log) {
    if (!numTextField) return;
    const Text text = numTextField->stringValue();
    // The result is not needed: `edited` is read afresh below and, when it is the same control,
    // already holds this text.
    setFieldText(*numTextField, text, enteredNumberText(text, letters));
    const std::optional<Text> regionCode = loggedRegionCode(locale, log);
    // The same making-over again, for an edited control other than the field; on the field
    // itself it changes nothing.
    const Text editedText = enteredNumberText(edited.stringValue(), letters);
    const PhoneNumberFormatter formatter;
    numTextField->setStringValue(formatter.formatWithLocale(editedText, regionCode));
    log.log(u"changed");
}

bool isDialCharacter(char32_t c) {
    return (c >= u'0' && c <= u'9') || c == u'*' || c == u'#' || c == u'+' || c == u' ' ||
           c == u'-' || c == u'(' || c == u')' || c == u'.' || c == u'/';
}

Text enteredNumberText(TextView typed, LetterSet& letters) {
    // Letters must become digits before the filter runs, or it would drop them.
    const Text digits = replaceLettersWithNumbers(letters.foldedForDialling(typed));
    Text entered;
    entered.reserve(digits.size());
    for (char16_t unit : digits) {
        // A surrogate is never a dial character, so a pair goes whole.
        if (isDialCharacter(unit)) entered += unit;
    }
    return entered;
}

bool holdsOnlyDialCharacters(TextView folded,
                             const std::function<bool(char32_t)>& isControlOrFormat) {
    // nextCodePoint moves `i` on, by two units for a surrogate pair. An empty text passes.
    for (std::size_t i = 0; i < folded.size();) {
        const char32_t c = nextCodePoint(folded, i);
        if (!isDialCharacter(c) && !isLineBreak(c) && !isControlOrFormat(c)) return false;
    }
    return true;
}

// Collects one line at a time: "  ", a line feed, "555 1234", a line feed and "999" give "555
// 1234".
Text pastedNumberText(TextView pasted, const std::function<bool(char32_t)>& isControlOrFormat) {
    Text line;
    bool holdsMoreThanSpaces = false;
    for (std::size_t i = 0; i < pasted.size();) {
        const std::size_t start = i;
        const char32_t c = nextCodePoint(pasted, i);
        if (isLineBreak(c)) {
            if (holdsMoreThanSpaces) return line;
            // Drops the spaces gathered from a blank line, so that they do not lead the next one.
            line.clear();
            continue;
        }
        if (isControlOrFormat(c)) continue;
        // Copies the original units, so a surrogate pair stays whole.
        line.append(pasted.substr(start, i - start));
        if (c != u' ') holdsMoreThanSpaces = true;
    }
    // The last line has no break to end it, so it is judged here.
    return holdsMoreThanSpaces ? line : Text();
}

}  // namespace vp
