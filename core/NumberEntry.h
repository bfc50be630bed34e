#pragma once

#include "platform/Controls.h"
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

// The widget's number-field update after an edit of `edited`: letters to digits on the field, then
// the edited control's text is formatted for the user's region into the field.
void updateFieldAfterEdit(TextField* numTextField, TextField& edited, Locale& locale, Log& log);

}  // namespace vp
