#pragma once

#include "platform/Bundle.h"

namespace vp {

// The version fixed at build time, and the resources built into the program: pictures under
// ":/images/", sounds under ":/sounds/".
class QtBundle : public Bundle {
public:
    explicit QtBundle(Text version) : version_(std::move(version)) {}
    Text version() override { return version_; }
    std::optional<std::string> pathForResource(const std::string& name,
                                               const std::string& type) override;

private:
    Text version_;
};

}  // namespace vp
