/*
 * Reads three texts out of a fetched JSON body and shortens notes for display.
 * parseVersionDocument runs the body through DepthLimitedBuilder, which hands parser events on to
 * the library's builder until the nesting gets too deep; stringAt then picks out the strings.
 * shownNotes works apart from the parser, walking UTF-16 units with lineBreakAt.
 */
#include "core/VersionDocument.h"

#include <nlohmann/json.hpp>

namespace vp {

namespace {

// Deeper than any version document; a document nested deeper is refused as soon as the parser
// reaches that depth, so a 1 MB document of "[[[[..." costs a few hundred bytes of reading.
constexpr std::size_t kDeepestNesting = 64;

// nlohmann's own document builder, stopped at kDeepestNesting.
class DepthLimitedBuilder {
public:
    using Json = nlohmann::json;
    // Keeps a reference, so the document must outlive the builder. With false, a syntax error
    // fails the parse instead of throwing.
    explicit DepthLimitedBuilder(Json& document) : builder_(document, false) {}

    bool null() { return builder_.null(); }
    bool boolean(bool value) { return builder_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return builder_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return builder_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return builder_.number_float(value, text);
    }
    bool string(Json::string_t& value) { return builder_.string(value); }
    bool binary(Json::binary_t& value) { return builder_.binary(value); }
    bool start_object(std::size_t elements) {
        // Objects and arrays share the counter, raised before the check: level 64 passes, level 65
        // returns false and ends the parse. "[[],[]]" reaches 2, since each end counts down.
        return ++depth_ <= kDeepestNesting && builder_.start_object(elements);
    }
    bool key(Json::string_t& value) { return builder_.key(value); }
    bool end_object() {
        --depth_;
        return builder_.end_object();
    }
    bool start_array(std::size_t elements) {
        return ++depth_ <= kDeepestNesting && builder_.start_array(elements);
    }
    bool end_array() {
        --depth_;
        return builder_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) {
        return builder_.parse_error(position, token, error);
    }

private:
    nlohmann::detail::json_sax_dom_parser<Json> builder_;
    std::size_t depth_ = 0;
};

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
        // A "\r\n" counts as two characters, a surrogate pair as one, though both take two units.
        const std::size_t codePoints = breakLength ? breakLength : 1;
        // With 30 lines begun, another break cuts only if text follows it, so 30 lines each ending
        // in "\n" stay whole.
        const bool tooManyLines =
            breakLength && lines == kShownNotesLines && position + breakLength < whatsnew.size();
        // The cut falls before the current break or character: 2,001 letters "a" give 2,000 plus
        // the ellipsis, which the limit leaves out.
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
    nlohmann::json document;
    DepthLimitedBuilder builder(document);
    // Text after the JSON value also fails the parse. A body of "[]" parses, but is refused as no
    // object.
    if (!nlohmann::json::sax_parse(*body, &builder) || !document.is_object()) return std::nullopt;
    return VersionDocument{stringAt(document, "version"), stringAt(document, "whatsnew"),
                           stringAt(document, "appurl")};
}

}  // namespace vp
