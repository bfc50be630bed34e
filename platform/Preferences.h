#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/Text.h"

namespace vp {

// A stored preference: a boolean or a string, read back exactly as written.
using PreferenceValue = std::variant<bool, Text>;

// The boolean value of a stored object; an absent value is false. A string counts as true when it
// starts with Y, y, T, t or a digit 1 to 9, after leading spaces and zeros and an optional sign.
bool boolValue(const std::optional<PreferenceValue>& value);

// The text of a stored value for a log line: "1" or "0" for booleans, the string itself otherwise,
// "(null)" when absent.
Text describe(const std::optional<PreferenceValue>& value);

// One open handle on a key-value store.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    // The stored value for the key, or nothing.
    virtual std::optional<PreferenceValue> objectForKey(const std::string& key) = 0;
    // Stores the value for the key; a write that cannot be saved leaves the earlier value.
    virtual void setObject(const PreferenceValue& value, const std::string& key) = 0;
    // Writes pending values to storage now.
    virtual void synchronize() = 0;
};

class Preferences {
public:
    virtual ~Preferences() = default;
    // The application's own per-user store.
    virtual std::unique_ptr<PreferenceStore> standardUserDefaults() = 0;
    // A fresh handle on the suite of that name, which sees every other process's last write.
    virtual std::unique_ptr<PreferenceStore> suiteNamed(const std::string& suiteName) = 0;
};

}  // namespace vp
