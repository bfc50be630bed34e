#pragma once

namespace vp {

class Application {
public:
    virtual ~Application() = default;
    // Takes the application's windows off the screen until it is reopened.
    virtual void hide() = 0;
};

}  // namespace vp
