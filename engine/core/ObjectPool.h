#pragma once
// The parked instances of one recycled object template. Resources keeps one for each template
// registered as pooled: destroying an instance parks it here (inactive, detached, with new
// handles) and the next instantiate of that template hands it back instead of building anew.
#include <cstddef>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

class GameObject;

struct ObjectPool {
    std::vector<GameObject*> parked;
    // The tree as the template builds it; an instance whose tree has since gained or lost an
    // object or a component no longer matches and is destroyed for real.
    size_t objects = 0;
    size_t components = 0;
    Vec3 scale{1.0f};    // the root's local scale as built
    bool active = true;  // the root's own active flag as built
    bool retired = false;  // its template was registered anew: instances are destroyed for real
};

}  // namespace eng
