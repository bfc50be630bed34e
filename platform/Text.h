#pragma once

#include <string>
#include <string_view>

namespace vp {

// Text as the number fields deliver it: UTF-16 code units; lengths and positions count code units.
using Text = std::u16string;
using TextView = std::u16string_view;

// Text from UTF-8 and back, for log lines, URLs and files. Invalid UTF-8 bytes become U+FFFD; a
// lone surrogate becomes U+FFFD in UTF-8.
Text fromUtf8(std::string_view utf8);
std::string toUtf8(TextView text);

}  // namespace vp
