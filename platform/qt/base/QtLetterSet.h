#pragma once

#include "platform/LetterSet.h"

namespace vp {

// Letters, marks, controls and format characters as Qt's Unicode tables class them.
class QtLetterSet : public LetterSet {
public:
    bool containsLetter(TextView text) override;
    bool isControlOrFormat(char32_t codePoint) override;
};

}  // namespace vp
