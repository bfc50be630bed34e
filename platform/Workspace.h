#pragma once

#include <string>

namespace vp {

class Workspace {
public:
    virtual ~Workspace() = default;
    // Hands the URL (encoded text) to the desktop's handler for its scheme; false when refused.
    virtual bool openURL(const std::string& url) = 0;
    // Whether some program on this computer is registered to open URLs of this scheme.
    virtual bool hasHandlerForScheme(const std::string& scheme) = 0;
};

}  // namespace vp
