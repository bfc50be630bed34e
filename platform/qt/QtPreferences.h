#pragma once

#include <QString>

#include "platform/Preferences.h"

namespace vp {

// Both stores as INI files in the program's folder under $XDG_CONFIG_HOME (~/.config): the
// standard defaults in "vantopad.ini" and each suite in "<suite name>.ini".
class QtPreferences : public Preferences {
public:
    QtPreferences();
    explicit QtPreferences(QString folder);

    std::unique_ptr<PreferenceStore> standardUserDefaults() override;
    std::unique_ptr<PreferenceStore> suiteNamed(const std::string& suiteName) override;

    // ~/.config/vantopad, or $XDG_CONFIG_HOME/vantopad when that is an absolute path.
    static QString defaultFolder();

private:
    QString folder_;
};

}  // namespace vp
