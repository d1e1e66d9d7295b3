#pragma once
// Physics: the named layers every scene shares. The numbers are fixed so that layer masks
// written in scene data keep their meaning; the built-in ones sit where engines put them.
#include <string_view>

#include "engine/physics/LayerMask.h"

namespace eng {

class Physics {
public:
    static constexpr int LayerCount = 32;
    static constexpr int DefaultLayer = 0;
    static constexpr int TransparentFXLayer = 1;
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int WaterLayer = 4;
    static constexpr int UILayer = 5;
    static constexpr int PlayerLayer = 8;
    static constexpr int EnemyLayer = 9;
    static constexpr int DestroyableObjectLayer = 10;
    static constexpr int EnvironmentLayer = 11;
    // What a query takes when the caller names no mask: everything but "Ignore Raycast".
    static constexpr LayerMask DefaultRaycastLayers = ~LayerMask::of(IgnoreRaycastLayer);
    static constexpr float DefaultGravityY = -9.81f;  // m/s^2

    // -1 for a name that is not a layer.
    static int nameToLayer(std::string_view name);
    // "" for a layer without a name.
    static std::string_view layerToName(int layer);
};

}  // namespace eng
