#pragma once

#include <optional>
#include <string>

#include "platform/Text.h"

namespace vp {

// What the application reads of the product web service's version document. A key that is
// missing, or whose value is not a string, is absent.
struct VersionDocument {
    std::optional<Text> version;
    std::optional<Text> whatsnew;
    std::optional<Text> appurl;
};

// The document in a fetched body; nothing when there is no body or it is not a JSON object.
std::optional<VersionDocument> parseVersionDocument(const std::optional<std::string>& body);

}  // namespace vp
