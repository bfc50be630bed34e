/*
 * Performs one blocking GET per call. The URL is parsed first, then a fresh easy handle is
 * configured, and libcurl passes the body piece by piece to a callback that enforces the size cap.
 * The body is returned only when the transfer and the HTTP status both succeed.
 */
#include "platform/qt/CurlUrlFetcher.h"

#include <curl/curl.h>

#include <memory>

#include "BuildSettings.h"

namespace vp {

namespace {

constexpr char kUserAgent[] = "Vantopad/";
constexpr char kAllowedProtocols[] = "http,https";

// libcurl wants its global set-up once per process, before any other thread uses it.
void initialiseCurlOnce() {
    struct GlobalCurl {
        GlobalCurl() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~GlobalCurl() { curl_global_cleanup(); }
    };
    // A function-local static is built on the first call, with concurrent callers waiting for it;
    // its destructor does the global clean-up at program exit.
    static const GlobalCurl globalCurl;
}

struct EasyHandleDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct UrlHandleDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};

// Keeps the body below the cap even when the server announces no length; returning less than
// it was given makes libcurl abort the transfer.
std::size_t appendToBody(char* data, std::size_t size, std::size_t count, void* userData) {
    auto* body = static_cast<std::string*>(userData);
    const std::size_t length = size * count;
    // Subtracting from the cap cannot wrap, because the body never grows past it. With 1,048,000
    // bytes held, 576 more fit and 577 end the transfer.
    if (length > CurlUrlFetcher::kMaxBodySize - body->size()) return 0;
    // An exception must not travel through libcurl's C frames, so running out of memory is
    // reported as a short count instead.
    try {
        body->append(data, length);
    } catch (...) {
        return 0;
    }
    return length;
}

// Parsed without guessing a scheme, so "host/path" is refused instead of being taken for http.
std::unique_ptr<CURLU, UrlHandleDeleter> parseUrl(const std::string& url) {
    // c_str() would end at an embedded NUL, and a shorter URL than the caller's would be fetched.
    if (url.find('\0') != std::string::npos) return nullptr;
    std::unique_ptr<CURLU, UrlHandleDeleter> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return nullptr;
    }
    return parsed;
}

}  // namespace

CurlUrlFetcher::CurlUrlFetcher(std::chrono::milliseconds connectTimeout,
                               std::chrono::milliseconds totalTimeout)
    : connectTimeout_(connectTimeout), totalTimeout_(totalTimeout) {
    initialiseCurlOnce();
}

std::optional<std::string> CurlUrlFetcher::fetch(const std::string& url) {
    try {
        return transfer(url);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::string> CurlUrlFetcher::transfer(const std::string& url) const {
    const auto parsedUrl = parseUrl(url);
    if (!parsedUrl) return std::nullopt;
    // Declared after parsedUrl and so destroyed before it: the handle refers to the parsed URL and
    // does not copy it.
    const std::unique_ptr<CURL, EasyHandleDeleter> curl(curl_easy_init());
    if (!curl) return std::nullopt;

    const std::string userAgent = std::string(kUserAgent) + build::kVersion;
    std::string body;
    CURL* handle = curl.get();
    // The first option that cannot be set stops the chain and the fetch fails, so no transfer runs
    // without its protocol limits, time-outs or cap. CURLOPT_NOSIGNAL keeps libcurl from using
    // signals for time-outs, which matters in a program with several threads.
    const bool configured =
        curl_easy_setopt(handle, CURLOPT_CURLU, parsedUrl.get()) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(connectTimeout_.count())) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTimeout_.count())) ==
            CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(kMaxBodySize)) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_USERAGENT, userAgent.c_str()) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody) == CURLE_OK &&
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body) == CURLE_OK;
    if (!configured || curl_easy_perform(handle) != CURLE_OK) return std::nullopt;

    long status = 0;
    if (curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) return std::nullopt;
    // libcurl counts an answer such as 404 as a completed transfer, so the status needs its own
    // check.
    if (status < 200 || status > 299) return std::nullopt;
    return body;
}

}  // namespace vp
