#pragma once

#include <string>
#include <string_view>

#include "BuildSettings.h"
#include "platform/Scheduler.h"
#include "platform/UrlFetcher.h"

namespace vp {

// Pages of the product web service, below its base URL (fixed at build time).
inline constexpr char kVersionDocumentPath[] = "/nums.json";
inline constexpr char kCallPingPath[] = "/call.html";
inline constexpr char kRedialPingPath[] = "/redial.html";
inline constexpr char kWidgetCallPingPath[] = "/callnotif.html";
inline constexpr char kWidgetRedialPingPath[] = "/redialnotif.html";

// A build whose base URL is empty names no service: then nothing is ever requested from it.
bool hasService(std::string_view baseUrl = build::kServiceBaseUrl);

// Requests a page of the service and returns at once; the completion gets its body, or nothing
// when the fetch failed. Without a service nothing is requested and the completion gets nothing
// through the scheduler, so that it too runs after this has returned.
void fetchServicePage(UrlFetcher& fetcher, Scheduler& scheduler, const std::string& path,
                      UrlFetcher::Completion completion,
                      std::string_view baseUrl = build::kServiceBaseUrl);

// Requests a usage-ping page and returns at once; whatever it answers is dropped. Without a
// service the ping is dropped.
void sendUsagePing(UrlFetcher& fetcher, const std::string& path);
void sendUsagePing(UrlFetcher& fetcher, const std::string& path, std::string_view baseUrl);

}  // namespace vp
