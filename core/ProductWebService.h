#pragma once

#include <string>

#include "platform/UrlFetcher.h"

namespace vp {

// Pages of the product web service, below its base URL.
inline constexpr char kVersionDocumentPath[] = "/nums.json";
inline constexpr char kCallPingPath[] = "/call.html";
inline constexpr char kRedialPingPath[] = "/redial.html";
inline constexpr char kWidgetCallPingPath[] = "/callnotif.html";
inline constexpr char kWidgetRedialPingPath[] = "/redialnotif.html";

// The service URL of a page: the base URL fixed at build time followed by the path.
std::string serviceUrl(const std::string& path);

// Fetches a usage-ping page and waits for it to end; whatever it answers is dropped.
void sendUsagePing(UrlFetcher& fetcher, const std::string& path);

}  // namespace vp
