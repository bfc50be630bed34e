#pragma once

#include "platform/LetterSet.h"

namespace vp {

// Letters, marks, controls and format characters as Qt's Unicode tables class them, and the
// folding of a number text through Qt's normalization and digit values.
class QtLetterSet : public LetterSet {
public:
    bool containsLetter(TextView text) override;
    bool isControlOrFormat(char32_t codePoint) override;
    Text foldedForDialling(TextView text) override;
};

}  // namespace vp
