#pragma once

#include <QString>

#include "platform/Log.h"
#include "platform/Preferences.h"

namespace vp {

// Both stores as INI files in the program's folder under $XDG_CONFIG_HOME (~/.config): the
// standard defaults in "vantopad.ini" and each suite in "<suite name>.ini".
class QtPreferences : public Preferences {
public:
    // Writes that fail are told to the log, when one is given.
    explicit QtPreferences(Log* log = nullptr);
    explicit QtPreferences(QString folder, Log* log = nullptr);

    std::unique_ptr<PreferenceStore> standardUserDefaults() override;
    std::unique_ptr<PreferenceStore> suiteNamed(const std::string& suiteName) override;

    // ~/.config/vantopad, or $XDG_CONFIG_HOME/vantopad when that is an absolute path.
    static QString defaultFolder();

private:
    QString folder_;
    Log* log_ = nullptr;
};

}  // namespace vp
