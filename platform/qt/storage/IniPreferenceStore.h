#pragma once

#include <QString>

#include "platform/Log.h"
#include "platform/Preferences.h"

namespace vp {

// A preference store kept in one small INI file. Every read goes to the file, so a value written
// by another process is seen at the next read; every write replaces the file atomically under a
// lock, keeping the lines it does not understand. A lock another process holds is waited for at
// most 100 ms; then the write fails, and is logged. A linked file is written where it is. A file
// that cannot be read (or is not a regular file) reads as empty and refuses writes; a damaged one
// (not UTF-8 text, or over 1 MiB) reads as empty and is moved aside, kept whole, by the next write.
// A write that fails, or that would make the file too large to read back, keeps the earlier file
// whole and is logged.
class IniPreferenceStore : public PreferenceStore {
public:
    // Failed writes are told to the log, when one is given.
    explicit IniPreferenceStore(QString filePath, Log* log = nullptr);

    std::optional<PreferenceValue> objectForKey(const std::string& key) override;
    void setObject(const PreferenceValue& value, const std::string& key) override;
    // Writes are saved as they are made; nothing is pending.
    void synchronize() override {}

    const QString& filePath() const { return filePath_; }

private:
    void reportFailure(const QString& why);

    QString filePath_;
    Log* log_ = nullptr;
};

}  // namespace vp
