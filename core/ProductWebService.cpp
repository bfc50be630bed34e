/*
 * Every request passes hasService first, then joins base URL and path as they stand, so the slash
 * between them must come from one of the two.
 */
#include "core/ProductWebService.h"

#include <utility>

namespace vp {

bool hasService(std::string_view baseUrl) { return !baseUrl.empty(); }

void fetchServicePage(UrlFetcher& fetcher, Scheduler& scheduler, const std::string& path,
                      UrlFetcher::Completion completion, std::string_view baseUrl) {
    if (!hasService(baseUrl)) {
        // A caller may pass no completion; then nothing is scheduled, since the lambda calls it
        // unchecked.
        if (completion) {
            scheduler.performAfterDelay(
                0, [completion = std::move(completion)] { completion(std::nullopt); });
        }
        return;
    }
    fetcher.fetch(std::string(baseUrl) + path, std::move(completion));
}

void sendUsagePing(UrlFetcher& fetcher, const std::string& path) {
    sendUsagePing(fetcher, path, build::kServiceBaseUrl);
}

void sendUsagePing(UrlFetcher& fetcher, const std::string& path, std::string_view baseUrl) {
    if (!hasService(baseUrl)) return;
    fetcher.fetch(std::string(baseUrl) + path, nullptr);
}

}  // namespace vp
