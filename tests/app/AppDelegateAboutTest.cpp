/*
 * Checks the about box through the fake's journal, once by calling showAbout() directly and once
 * through the action registered under that name, so that the text and the menu's route to it are
 * both pinned.
 */
#include "tests/app/AppDelegateFixture.h"

namespace vp {
namespace {

using fake::Journal;

using About = AppDelegateFixture;

TEST_F(About, ShowsTheBundleVersionTheLicenceAndTheHomePageAsALinkAndDoesNothingElse) {
    fake.version = u"2.3.4";
    delegate.showAbout(nullptr);
    // Comparing the whole journal also proves that nothing else happened.
    EXPECT_EQ(fake.journal,
              (Journal{std::string("about: Vantopad 2.3.4\n\nA telephone keypad for the "
                                   "desktop.\n\nLicence: GNU General Public License, version 3 "
                                   "or later.\nHome page: <") +
                       build::kSiteHomePage + "> [OK]"}));
}

TEST_F(About, IsTheActionTheMenuItemSends) {
    delegate.actions().at("showAbout")(nullptr);
    ASSERT_EQ(fake.journal.size(), 1u);
    EXPECT_EQ(fake.linesStartingWith("about: Vantopad 1.0.0\n").size(), 1u);
}

}  // namespace
}  // namespace vp
