#include "core/VersionDocument.h"

#include <nlohmann/json.hpp>

namespace vp {

namespace {

std::optional<Text> stringAt(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return fromUtf8(found->get_ref<const std::string&>());
}

// The length of the line break at the position, in code units; 0 when none begins there.
std::size_t lineBreakAt(TextView text, std::size_t position) {
    switch (text[position]) {
        case u'\r':
            return position + 1 < text.size() && text[position + 1] == u'\n' ? 2 : 1;
        case u'\n':
        case u'\u2028':
        case u'\u2029':
            return 1;
        default:
            return 0;
    }
}

}  // namespace

Text shownNotes(TextView whatsnew) {
    std::size_t characters = 0;
    std::size_t lines = 1;
    for (std::size_t position = 0; position < whatsnew.size();) {
        const std::size_t breakLength = lineBreakAt(whatsnew, position);
        const bool pair = startsSurrogatePair(whatsnew, position);
        const std::size_t units = breakLength ? breakLength : pair ? 2 : 1;
        const std::size_t codePoints = breakLength ? breakLength : 1;
        const bool tooManyLines =
            breakLength && lines == kShownNotesLines && position + breakLength < whatsnew.size();
        if (tooManyLines || characters + codePoints > kShownNotesCharacters) {
            return Text(whatsnew.substr(0, position)) + u"\u2026";
        }
        if (breakLength) ++lines;
        characters += codePoints;
        position += units;
    }
    return Text(whatsnew);
}

std::optional<VersionDocument> parseVersionDocument(const std::optional<std::string>& body) {
    if (!body) return std::nullopt;
    const nlohmann::json document = nlohmann::json::parse(*body, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    return VersionDocument{stringAt(document, "version"), stringAt(document, "whatsnew"),
                           stringAt(document, "appurl")};
}

}  // namespace vp
