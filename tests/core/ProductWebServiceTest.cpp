/*
 * Checks requests to the product web service, both for pages whose answer matters and for pings
 * whose answer is dropped. Each test passes its base URL explicitly, so the results do not depend
 * on the one the build was given.
 */
#include "core/ProductWebService.h"

#include <gtest/gtest.h>

#include "tests/fake/FakePlatform.h"

namespace vp {
namespace {

TEST(ProductWebService, APageIsRequestedUnderTheBaseAndAnsweredWhenTheServiceAnswers) {
    fake::FakePlatform fake;
    std::vector<std::optional<std::string>> answers;
    fetchServicePage(
        fake.platform().fetcher, fake.clock, "/nums.json",
        [&](std::optional<std::string> body) { answers.push_back(body); }, "http://127.0.0.1:9");
    EXPECT_EQ(fake.journal, fake::Journal{"fetch: http://127.0.0.1:9/nums.json"});
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(fake.answerFetch("http://127.0.0.1:9/nums.json", "{}"));
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"{}"}));
}

TEST(ProductWebService, WithoutABaseUrlNothingIsRequestedAndTheDocumentCountsAsNotFetched) {
    fake::FakePlatform fake;
    std::vector<std::optional<std::string>> answers;
    fetchServicePage(
        fake.platform().fetcher, fake.clock, "/nums.json",
        [&](std::optional<std::string> body) { answers.push_back(body); }, "");
    sendUsagePing(fake.platform().fetcher, "/call.html", "");
    // Even with nothing to request, the callback waits for the clock, so a caller sees the same
    // order as with a real fetch. Advancing by 0 is enough to run it.
    EXPECT_TRUE(answers.empty());  // never before the request returns
    fake.clock.advance(0);
    // One entry, from the page request: the ping has no callback and reports nothing.
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_TRUE(fake.journal.empty());
    EXPECT_TRUE(fake.pendingFetches().empty());
    EXPECT_FALSE(hasService(""));
    EXPECT_TRUE(hasService("https://www.vantopad.com"));
}

TEST(ProductWebService, APingIsRequestedAndItsAnswerDropped) {
    fake::FakePlatform fake;
    sendUsagePing(fake.platform().fetcher, "/redial.html", "http://127.0.0.1:9");
    EXPECT_EQ(fake.pendingFetches(), std::vector<std::string>{"http://127.0.0.1:9/redial.html"});
    // True means that a request was waiting at this address. Its answer must not start another
    // one.
    EXPECT_TRUE(fake.answerFetch("http://127.0.0.1:9/redial.html", "OK"));
    EXPECT_TRUE(fake.pendingFetches().empty());
}

}  // namespace
}  // namespace vp
