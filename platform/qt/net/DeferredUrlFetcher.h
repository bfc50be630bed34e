#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/UrlFetcher.h"

namespace vp {

// Passes fetches on to another fetcher, which it owns, except while it is told to hold them:
// those wait, in order, until release(). Fetches still waiting when it is destroyed are dropped
// and their completions never run.
class DeferredUrlFetcher : public UrlFetcher {
public:
    explicit DeferredUrlFetcher(std::unique_ptr<UrlFetcher> fetcher);

    void fetch(const std::string& url, Completion completion) override;
    // From now until release(), fetches wait.
    void hold();
    bool holding() const { return waiting_.has_value(); }
    // Passes on every waiting fetch; from now on fetches go straight through.
    void release();

private:
    struct WaitingFetch {
        std::string url;
        Completion completion;
    };

    std::unique_ptr<UrlFetcher> fetcher_;
    std::optional<std::vector<WaitingFetch>> waiting_;  // while holding
};

}  // namespace vp
