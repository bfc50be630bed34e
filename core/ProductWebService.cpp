#include "core/ProductWebService.h"

#include "BuildSettings.h"

namespace vp {

std::string serviceUrl(const std::string& path) { return build::kServiceBaseUrl + path; }

void sendUsagePing(UrlFetcher& fetcher, const std::string& path) {
    (void)fetcher.fetch(serviceUrl(path));
}

}  // namespace vp
