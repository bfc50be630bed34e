#pragma once

#include <optional>
#include <string>

namespace vp {

class UrlFetcher {
public:
    virtual ~UrlFetcher() = default;
    // Blocking GET of the whole resource; its body, or nothing when the fetch fails.
    virtual std::optional<std::string> fetch(const std::string& url) = 0;
};

}  // namespace vp
