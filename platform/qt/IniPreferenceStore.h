#pragma once

#include <QString>

#include "platform/Preferences.h"

namespace vp {

// A preference store kept in one small INI file. Every read goes to the file, so a value written
// by another process is seen at the next read; every write replaces the file atomically under a
// lock, keeping the lines it does not understand. A file that cannot be read reads as empty and
// refuses writes; a damaged one (not text) reads as empty and is moved aside, kept whole, by the
// next write.
class IniPreferenceStore : public PreferenceStore {
public:
    explicit IniPreferenceStore(QString filePath);

    std::optional<PreferenceValue> objectForKey(const std::string& key) override;
    void setObject(const PreferenceValue& value, const std::string& key) override;
    // Writes are saved as they are made; nothing is pending.
    void synchronize() override {}

    const QString& filePath() const { return filePath_; }

private:
    QString filePath_;
};

}  // namespace vp
