#pragma once

#include <string>
#include <string_view>

#include "platform/Text.h"

namespace vp {

// The text as UTF-8 with every byte percent-encoded ("%23") except ASCII letters, digits and the
// characters listed in `keep`.
std::string percentEncoded(TextView text, std::string_view keep);

}  // namespace vp
