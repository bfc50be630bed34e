// The entry folding and paste rules with Qt's own Unicode tables: whatever a paste or an edit
// keeps for the number field holds only dial characters, and never a line break.

#include <cstddef>
#include <cstdint>

#include "core/NumberEntry.h"
#include "fuzz/FuzzInput.h"
#include "platform/qt/base/QtLetterSet.h"

using namespace vp;

namespace {

bool holdsOnlyDialCharacters(TextView text) {
    for (std::size_t i = 0; i < text.size();) {
        if (!isDialCharacter(nextCodePoint(text, i))) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    QtLetterSet letters;
    const auto isControlOrFormat = [&letters](char32_t c) { return letters.isControlOrFormat(c); };
    const Text typed = fuzz::utf16Text(data, size);

    // The widget's field: typed or pasted text, made over.
    const Text entered = enteredNumberText(typed, letters);
    fuzz::require(holdsOnlyDialCharacters(entered), "an edit keeps only dial characters", typed);
    fuzz::require(enteredNumberText(entered, letters) == entered,
                  "an edit's result is kept as it is when made over again", typed);

    // The keypad window's paste: a text that folds to dial characters, controls and line breaks
    // puts its first line, without controls, into the field.
    const Text folded = letters.foldedForDialling(typed);
    const Text pasted = pastedNumberText(folded, isControlOrFormat);
    for (std::size_t i = 0; i < pasted.size();) {
        fuzz::require(!isControlOrFormat(nextCodePoint(pasted, i)),
                      "a paste keeps no control, format character or line break", typed);
    }
    for (const char16_t unit : pasted) {
        fuzz::require(unit != u'\u2028' && unit != u'\u2029' && unit != u'\u0085',
                      "a paste keeps no line break", typed);
    }
    if (!letters.containsLetter(folded) && vp::holdsOnlyDialCharacters(folded, isControlOrFormat)) {
        fuzz::require(holdsOnlyDialCharacters(pasted),
                      "an accepted paste keeps only dial characters", typed);
    }
    return 0;
}
