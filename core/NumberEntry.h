#pragma once

#include <functional>

#include "platform/Controls.h"
#include "platform/LetterSet.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace vp {

// Lower-case letters a-z become the keypad digits that carry them; everything else stays.
Text replaceLettersWithNumbers(TextView text);

// The dial text: every "(" removed, then every ") " turned into "-".
Text takeFormatAwayFrom(TextView text);

// The application's number-field update: letters to digits on the field, then the field text with
// the key's value appended is formatted for the user's region. A null field is left alone.
void updateFieldWithKeyValue(TextField* numText, TextView value, Locale& locale, Log& log);

// The widget's number-field update after an edit of `edited`: the field's text becomes what
// enteredNumberText makes of it, then the edited control's text, made the same, is formatted for
// the user's region into the field.
void updateFieldAfterEdit(TextField* numTextField, TextField& edited, LetterSet& letters,
                          Locale& locale, Log& log);

// Whether the character is one a phone pad dials (0-9, *, #, +) or a separator numbers are
// written with (space, "-", "(", ")", ".", "/").
bool isDialCharacter(char32_t c);

// What a typed or pasted text puts into the widget's field: folded for dialling, letters a-z to
// digits, and every character that is still not a dial character left out, so that no letter of
// another script or symbol is ever read as a digit.
Text enteredNumberText(TextView typed, LetterSet& letters);

// Whether a pasted text, folded for dialling, holds nothing but dial characters and what
// pastedNumberText leaves out (line breaks, controls and format characters).
bool holdsOnlyDialCharacters(TextView folded,
                             const std::function<bool(char32_t)>& isControlOrFormat);

// What a pasted text puts into the number field: its first line that holds more than spaces, with
// every control and format character left out (`isControlOrFormat` says which code points those
// are), so that the field shows exactly what is dialled. Line breaks are LF, VT, FF, CR, NEL and
// the Unicode line and paragraph separators; a text with no such line gives the empty text.
Text pastedNumberText(TextView pasted, const std::function<bool(char32_t)>& isControlOrFormat);

}  // namespace vp
