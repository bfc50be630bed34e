/*
 * Checks how a region code is drawn from the process environment and how a region code becomes a
 * country name. The first test rewrites the locale variables for each row and puts the same
 * question to a new QtLocale and to one kept across the rows. The variables stay as the last row
 * leaves them, so a test run later in the process cannot count on their earlier values.
 */
#include "platform/qt/base/QtLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vp {
namespace {

struct Environment {
    const char* lcAll;
    const char* lcTelephone;
    const char* lang;
    std::optional<Text> expected;
};

// A null value removes the variable and an empty string sets it to empty, so the table can tell
// the two states apart.
void setOrUnset(const char* name, const char* value) {
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

TEST(QtLocale, RegionComesFromTheFirstSetOfLcAllLcTelephoneAndLang) {
    const Environment cases[] = {
        {"en_US.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8", u"US"},
        {nullptr, "ja_JP.UTF-8", "de_DE.UTF-8", u"JP"},
        {"", "", "en_GB.UTF-8", u"GB"},  // empty counts as not set
        {nullptr, nullptr, "de_DE@euro", u"DE"},
        {"C", "ja_JP.UTF-8", "de_DE.UTF-8", std::nullopt},  // C decides: no region
        {nullptr, nullptr, "POSIX", std::nullopt},
        {nullptr, nullptr, "C.UTF-8", std::nullopt},
        {nullptr, nullptr, "en", std::nullopt},
        {nullptr, nullptr, "en_us", std::nullopt},
        {nullptr, nullptr, "en_USA.UTF-8", std::nullopt},
        {nullptr, nullptr, nullptr, std::nullopt},
    };
    // A fresh locale for each case, and one kept from case to case (it keeps its last answer).
    QtLocale kept;
    for (const Environment& c : cases) {
        setOrUnset("LC_ALL", c.lcAll);
        setOrUnset("LC_TELEPHONE", c.lcTelephone);
        setOrUnset("LANG", c.lang);
        setenv("LANGUAGE", "fr_FR", 1);  // interface languages only: never read
        EXPECT_EQ(QtLocale().regionCode(), c.expected) << (c.lang ? c.lang : "(unset)");
        EXPECT_EQ(kept.regionCode(), c.expected) << (c.lang ? c.lang : "(unset)");
        EXPECT_EQ(kept.regionCode(), c.expected) << "asked twice";
    }
}

TEST(QtLocale, DisplayNameOfKnownRegionsOnly) {
    QtLocale locale;
    EXPECT_EQ(locale.displayNameForRegion(Text(u"JP")), std::optional<Text>(u"Japan"));
    EXPECT_EQ(locale.displayNameForRegion(Text(u"ZZ")), std::nullopt);
    EXPECT_EQ(locale.displayNameForRegion(std::nullopt), std::nullopt);
    // Repeats a code and comes back to an earlier one, so a name, or the lack of one, remembered
    // from the previous call shows up if it is given for a different code.
    const std::pair<Text, std::optional<Text>> inTurn[] = {
        {u"US", u"United States"}, {u"US", u"United States"},  {u"ZZ", std::nullopt},
        {u"ZZ", std::nullopt},     {u"GB", u"United Kingdom"}, {u"US", u"United States"}};
    for (const auto& [code, name] : inTurn) {
        EXPECT_EQ(locale.displayNameForRegion(code), name) << toUtf8(code);
    }
}

}  // namespace
}  // namespace vp
