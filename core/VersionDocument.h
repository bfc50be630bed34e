#pragma once

#include <cstddef>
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

// The document in a fetched body; nothing when there is no body, it is not a JSON object, or it
// is nested more than 64 levels deep.
std::optional<VersionDocument> parseVersionDocument(const std::optional<std::string>& body);

// How much of "whatsnew" the update notice shows, so a huge text cannot stall the window or
// push the notice's buttons off the screen.
inline constexpr std::size_t kShownNotesCharacters = 2000;
inline constexpr std::size_t kShownNotesLines = 30;

// The notes as the update notice shows them: at most their first 2,000 characters (code points;
// a surrogate pair is never split) and their first 30 lines, followed by "…" when anything was
// cut. A line ends at "\n", "\r\n", a lone "\r", U+2028 or U+2029; a final line break does not
// begin another line.
Text shownNotes(TextView whatsnew);

}  // namespace vp
