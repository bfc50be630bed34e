#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vp {

class UrlFetcher {
public:
    // The body of the whole resource, or nothing when the fetch failed.
    using Completion = std::function<void(std::optional<std::string> body)>;

    virtual ~UrlFetcher() = default;
    // Starts a GET and returns at once. The completion runs exactly once, later, on the main
    // thread, never inside fetch(); when the fetcher is destroyed first it never runs. An empty
    // completion is allowed: the answer is then dropped.
    virtual void fetch(const std::string& url, Completion completion) = 0;
};

}  // namespace vp
