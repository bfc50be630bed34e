/*
 * One optional list is both queue and switch: while it exists, even empty, fetches wait in it.
 */
#include "platform/qt/net/DeferredUrlFetcher.h"

#include <utility>

namespace vp {

DeferredUrlFetcher::DeferredUrlFetcher(std::unique_ptr<UrlFetcher> fetcher)
    : fetcher_(std::move(fetcher)) {}

void DeferredUrlFetcher::fetch(const std::string& url, Completion completion) {
    if (waiting_) {
        waiting_->push_back({url, std::move(completion)});
    } else {
        fetcher_->fetch(url, std::move(completion));
    }
}

void DeferredUrlFetcher::hold() {
    // Emplacing again would destroy the fetches already waiting.
    if (!waiting_) waiting_.emplace();
}

void DeferredUrlFetcher::release() {
    if (!waiting_) return;
    std::vector<WaitingFetch> waiting = std::move(*waiting_);
    // Reset before the loop, so a fetch made during it goes straight through and cannot alter the
    // list being walked.
    waiting_.reset();
    for (WaitingFetch& request : waiting)
        fetcher_->fetch(request.url, std::move(request.completion));
}

}  // namespace vp
