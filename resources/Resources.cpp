#include "resources/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a global function, so it must be used outside any namespace.
static void initResourcesOutsideNamespace() {
    Q_INIT_RESOURCE(vp_images);
    Q_INIT_RESOURCE(vp_pixels);
    Q_INIT_RESOURCE(vp_sounds);
    Q_INIT_RESOURCE(vp_resources_translations);
}

namespace vp {

void initResources() { initResourcesOutsideNamespace(); }

}  // namespace vp
