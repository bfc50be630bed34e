#include "core/VersionDocument.h"

#include <nlohmann/json.hpp>

namespace vp {

namespace {

std::optional<Text> stringAt(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return fromUtf8(found->get_ref<const std::string&>());
}

}  // namespace

std::optional<VersionDocument> parseVersionDocument(const std::optional<std::string>& body) {
    if (!body) return std::nullopt;
    const nlohmann::json document = nlohmann::json::parse(*body, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    return VersionDocument{stringAt(document, "version"), stringAt(document, "whatsnew"),
                           stringAt(document, "appurl")};
}

}  // namespace vp
