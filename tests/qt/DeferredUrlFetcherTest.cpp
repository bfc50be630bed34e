/*
 * Checks a wrapper that hands fetches on to another fetcher, or keeps them back between hold() and
 * release(). The wrapper owns a recording fetcher that notes each URL and answers only when a test
 * calls answerAll(), so handing on and answering can be checked apart.
 */
#include "platform/qt/net/DeferredUrlFetcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vp {
namespace {

// Keeps every fetch it is given; answer() runs the oldest one's completion.
class RecordingFetcher : public UrlFetcher {
public:
    explicit RecordingFetcher(std::vector<std::string>& urls) : urls_(urls) {}
    void fetch(const std::string& url, Completion completion) override {
        urls_.push_back(url);
        completions_.push_back(std::move(completion));
    }
    // Runs the kept completions in order of arrival, all with the same body. Empty ones are
    // skipped, as a fetch may be given none, and the list is then cleared so that no completion
    // runs twice.
    void answerAll(const std::string& body) {
        for (Completion& completion : completions_) {
            if (completion) completion(body);
        }
        completions_.clear();
    }

private:
    std::vector<std::string>& urls_;
    std::vector<Completion> completions_;
};

struct Deferred {
    // Declared before the fetcher and so destroyed after it, because the recorder inside the
    // fetcher writes to this list by reference.
    std::vector<std::string> passedOn;
    RecordingFetcher* real = nullptr;
    std::unique_ptr<DeferredUrlFetcher> fetcher;

    Deferred() {
        auto recording = std::make_unique<RecordingFetcher>(passedOn);
        // Taken before ownership moves into the wrapper; the pointer is good only while the
        // wrapper lives.
        real = recording.get();
        fetcher = std::make_unique<DeferredUrlFetcher>(std::move(recording));
    }
};

using Urls = std::vector<std::string>;

TEST(DeferredUrlFetcherTest, FetchesGoStraightThroughUnlessHeld) {
    Deferred deferred;
    std::optional<std::string> answer;
    deferred.fetcher->fetch("http://a/1", [&](std::optional<std::string> body) { answer = body; });
    EXPECT_EQ(deferred.passedOn, Urls{"http://a/1"});
    deferred.real->answerAll("one");
    EXPECT_EQ(answer, "one");
}

TEST(DeferredUrlFetcherTest, HeldFetchesWaitAndGoOutInOrderOnRelease) {
    Deferred deferred;
    deferred.fetcher->hold();
    EXPECT_TRUE(deferred.fetcher->holding());
    std::vector<std::string> answers;
    for (const char* url : {"http://a/1", "http://a/2"}) {
        deferred.fetcher->fetch(url, [&answers, url](std::optional<std::string> body) {
            answers.push_back(std::string(url) + "=" + body.value_or("-"));
        });
    }
    deferred.fetcher->hold();  // holding already: nothing changes
    EXPECT_EQ(deferred.passedOn, Urls{});

    deferred.fetcher->release();
    EXPECT_FALSE(deferred.fetcher->holding());
    EXPECT_EQ(deferred.passedOn, (Urls{"http://a/1", "http://a/2"}));
    EXPECT_TRUE(answers.empty()) << "completions run when the real fetcher answers";
    deferred.real->answerAll("x");
    EXPECT_EQ(answers, (Urls{"http://a/1=x", "http://a/2=x"}));

    deferred.fetcher->fetch("http://a/3", {});
    EXPECT_EQ(deferred.passedOn.back(), "http://a/3");
    deferred.fetcher->release();  // not holding: nothing happens
    EXPECT_EQ(deferred.passedOn.size(), 3u);
}

TEST(DeferredUrlFetcherTest, FetchesStillHeldWhenItGoesNeverComplete) {
    bool completed = false;
    {
        // Leaving this scope destroys the wrapper with the fetch still held. Its completion must
        // be dropped, not run with an empty answer.
        Deferred deferred;
        deferred.fetcher->hold();
        deferred.fetcher->fetch("http://a/1",
                                [&](std::optional<std::string>) { completed = true; });
    }
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace vp
