#pragma once

#include <optional>
#include <vector>

#include "platform/Text.h"

namespace vp {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces the clipboard's contents with this plain text.
    virtual void setString(TextView text) = 0;
    // The clipboard's plain-text items, or nothing when it holds no text at all.
    virtual std::optional<std::vector<Text>> readStrings() = 0;
};

}  // namespace vp
