#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/UrlFetcher.h"

namespace vp {

// Blocking HTTP(S) GET with libcurl. Only http and https URLs are fetched, redirects are followed
// only to them, and a failure of any kind (time-out, non-2xx answer, body over the cap) yields
// nothing.
class CurlUrlFetcher : public UrlFetcher {
public:
    static constexpr std::size_t kMaxBodySize = 1024 * 1024;
    static constexpr long kMaxRedirects = 3;

    explicit CurlUrlFetcher(std::chrono::milliseconds connectTimeout = std::chrono::seconds(2),
                            std::chrono::milliseconds totalTimeout = std::chrono::seconds(5));

    std::optional<std::string> fetch(const std::string& url) override;

private:
    std::optional<std::string> transfer(const std::string& url) const;

    std::chrono::milliseconds connectTimeout_;
    std::chrono::milliseconds totalTimeout_;
};

}  // namespace vp
