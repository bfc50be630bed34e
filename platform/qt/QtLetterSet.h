#pragma once

#include "platform/LetterSet.h"

namespace vp {

// Letters and marks as Qt's Unicode tables class them.
class QtLetterSet : public LetterSet {
public:
    bool containsLetter(TextView text) override;
};

}  // namespace vp
