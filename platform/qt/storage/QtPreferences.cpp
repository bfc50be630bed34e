#include "platform/qt/storage/QtPreferences.h"

#include <QDir>
#include <QRegularExpression>

#include "platform/qt/storage/IniPreferenceStore.h"

namespace vp {

namespace {

// A suite name becomes a file name, so only plain names are taken.
bool isPlainName(const QString& name) {
    static const QRegularExpression plain("^[A-Za-z0-9][A-Za-z0-9._-]{0,127}$");
    return plain.match(name).hasMatch();
}

// Reads nothing and keeps nothing: the store of a suite whose name cannot be a file name.
class EmptyStore : public PreferenceStore {
public:
    std::optional<PreferenceValue> objectForKey(const std::string&) override {
        return std::nullopt;
    }
    void setObject(const PreferenceValue&, const std::string&) override {}
    void synchronize() override {}
};

}  // namespace

QtPreferences::QtPreferences(Log* log) : QtPreferences(defaultFolder(), log) {}

QtPreferences::QtPreferences(QString folder, Log* log) : folder_(std::move(folder)), log_(log) {}

QString QtPreferences::defaultFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + "/.config";
    return base + "/vantopad";
}

std::unique_ptr<PreferenceStore> QtPreferences::standardUserDefaults() {
    return std::make_unique<IniPreferenceStore>(folder_ + "/vantopad.ini", log_);
}

std::unique_ptr<PreferenceStore> QtPreferences::suiteNamed(const std::string& suiteName) {
    const QString name = QString::fromStdString(suiteName);
    if (!isPlainName(name)) return std::make_unique<EmptyStore>();
    return std::make_unique<IniPreferenceStore>(folder_ + "/" + name + ".ini", log_);
}

}  // namespace vp
