#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Controls.h"

namespace vp {

// What a controller asks of an interface description: the controls to hand it by name, and the
// operations its controls' actions ("addNum:" is "addNum") perform with the sending control.
struct Outlets {
    std::map<std::string, TextField**> textFields;
    std::map<std::string, View**> views;
    // An image view, with the class the description gives it.
    std::map<std::string, std::function<void(ImageView*, const std::string& className)>> imageViews;
    std::map<std::string, Button**> buttons;
    std::map<std::string, MenuItem**> menuItems;
    Window** window = nullptr;
};

using Actions = std::map<std::string, std::function<void(View* sender)>>;

}  // namespace vp
