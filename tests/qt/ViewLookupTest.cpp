/*
 * Loads the Vantopad description and checks that viewWithTag on the background view gives the same
 * pointer as the outlet of that name, and null for a tag no view carries.
 */
#include <gtest/gtest.h>

#include "platform/qt/ui/InterfaceLoader.h"
#include "resources/Resources.h"

namespace vp {
namespace {

TEST(ViewLookup, KeysAreFoundByTheirTagInsideTheKeypadView) {
    initResources();
    InterfaceLoader description;
    description.load(InterfaceLoader::Vantopad);
    View* keypad = description.outlet<View>("backgroundView");
    // An ASSERT rather than an EXPECT, because the lines below dereference keypad and must not run
    // with null.
    ASSERT_NE(keypad, nullptr);
    const std::pair<std::int64_t, const char*> keys[] = {
        {1, "one"}, {5, "five"}, {9, "nine"}, {210, "star"}, {550, "pound"}, {50, "deleteButton"}};
    for (const auto& [tag, name] : keys) {
        EXPECT_EQ(keypad->viewWithTag(tag), description.outlet<View>(name)) << tag;
    }
    EXPECT_EQ(keypad->viewWithTag(12345), nullptr);
    View* five = description.outlet<View>("five");
    EXPECT_EQ(five->viewWithTag(5), five) << "a view answers for its own tag";
    EXPECT_EQ(five->viewWithTag(6), nullptr) << "only views inside it are looked at";
}

}  // namespace
}  // namespace vp
