#pragma once

#include <optional>
#include <string>

#include "platform/Text.h"

namespace vp {

class Bundle {
public:
    virtual ~Bundle() = default;
    // The application's version ("CFBundleVersion").
    virtual Text version() = 0;
    // Where the named resource of that type can be read, or nothing when there is none.
    virtual std::optional<std::string> pathForResource(const std::string& name,
                                                       const std::string& type) = 0;
};

}  // namespace vp
