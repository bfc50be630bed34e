#pragma once

#include "platform/Text.h"

namespace vp {

class LetterSet {
public:
    virtual ~LetterSet() = default;
    // Whether the text holds a letter or mark of any script (Unicode categories L and M), read
    // by code point, so characters outside the Basic Multilingual Plane count too.
    virtual bool containsLetter(TextView text) = 0;
    // Whether the code point is a control or format character (Unicode categories Cc and Cf:
    // NUL, line breaks, bidirectional overrides, zero-width characters, ...).
    virtual bool isControlOrFormat(char32_t codePoint) = 0;
    // The text as a phone pad reads it: compatibility forms replaced by their plain forms
    // (Unicode normalization form KC: full-width digits and signs, mathematical digits), every
    // decimal digit of any script (category Nd) by its ASCII digit, every space (category Zs) by
    // " " and every dash (U+2010 to U+2015, U+2212) by "-". Everything else is left as it is.
    virtual Text foldedForDialling(TextView text) = 0;
};

}  // namespace vp
