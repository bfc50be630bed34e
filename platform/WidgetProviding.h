#pragma once

#include <functional>

namespace vp {

enum class WidgetUpdateResult { NewData, NoData, Failed };

struct Size {
    double width = 0;
    double height = 0;
};

// A panel's controller, as the panel host sees it.
class WidgetProviding {
public:
    virtual ~WidgetProviding() = default;
    // Brings the panel up to date; the handler must be called exactly once with the result.
    virtual void widgetPerformUpdateWithCompletionHandler(
        std::function<void(WidgetUpdateResult)> completionHandler) = 0;
    // The size the panel asks for, in logical pixels.
    virtual Size preferredContentSize() const = 0;
};

}  // namespace vp
