#pragma once

#include "platform/Clipboard.h"

namespace vp {

// The desktop's clipboard, plain text only.
class QtClipboard : public Clipboard {
public:
    void setString(TextView text) override;
    std::optional<std::vector<Text>> readStrings() override;
};

}  // namespace vp
