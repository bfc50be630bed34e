/*
 * Reads the region from the environment's locale names and finds its display name through QLocale.
 * Both answers are cached beside the input that produced them, including an answer of nothing.
 */
#include "platform/qt/base/QtLocale.h"

#include <QLocale>
#include <QString>
#include <cstdlib>

namespace vp {

std::optional<Text> QtLocale::regionOfLocaleName(std::string_view localeName) {
    // "en_US.UTF-8" is cut at the dot to "en_US", whose part after the underscore is "US";
    // "C.UTF-8" has no underscore and gives nothing.
    const std::size_t end = localeName.find_first_of(".@");
    const std::string_view language = localeName.substr(0, end);
    const std::size_t underscore = language.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    const std::string_view territory = language.substr(underscore + 1);
    if (territory.size() != 2) return std::nullopt;
    Text code;
    for (char c : territory) {
        if (c < 'A' || c > 'Z') return std::nullopt;
        code += static_cast<char16_t>(c);
    }
    return code;
}

std::optional<Text> QtLocale::regionCode() {
    // The first variable that is set and not empty decides, even when it names no region: LC_ALL=C
    // hides LANG=de_DE.
    for (const char* variable : {"LC_ALL", "LC_TELEPHONE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        if (value != localeName_) {
            localeName_ = value;
            region_ = regionOfLocaleName(value);
        }
        return region_;
    }
    return std::nullopt;
}

std::optional<Text> QtLocale::displayNameForRegion(const std::optional<Text>& regionCode) {
    if (!regionCode) return std::nullopt;
    // Before the first lookup namedRegion_ is empty and cannot equal a given code.
    if (regionCode == namedRegion_) return regionName_;
    const QLocale::Territory territory =
        QLocale::codeToTerritory(QString::fromStdU16String(*regionCode));
    namedRegion_ = regionCode;
    regionName_ = territory == QLocale::AnyTerritory
                      ? std::nullopt
                      : std::optional(QLocale::territoryToString(territory).toStdU16String());
    return regionName_;
}

}  // namespace vp
