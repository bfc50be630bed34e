#pragma once

#include <string>

#include "platform/Workspace.h"

namespace vp {

// Hands URLs to the desktop's handler (xdg-open or the portal, as Qt chooses) and finds scheme
// handlers the way xdg-open would, by reading the mimeapps.list files and desktop entries of the
// XDG directories. Nothing here starts a process, so a look-up is quick and cannot hang.
class QtWorkspace : public Workspace {
public:
    // False as well when the handler cannot be started (xdg-open missing, or the URL too long to
    // be a program argument).
    bool openURL(const std::string& url) override;
    bool hasHandlerForScheme(const std::string& scheme) override;
};

}  // namespace vp
