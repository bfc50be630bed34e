#pragma once

#include "platform/Text.h"

namespace vp {

class LetterSet {
public:
    virtual ~LetterSet() = default;
    // Whether the text holds a letter or mark of any script (Unicode categories L and M), read
    // by code point, so characters outside the Basic Multilingual Plane count too.
    virtual bool containsLetter(TextView text) = 0;
};

}  // namespace vp
