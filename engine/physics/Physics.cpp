/*
 * Maps layer names to numbers and back through a table built at compile time, and builds masks by
 * sending each name through the same lookup.
 */
#include "engine/physics/Physics.h"

#include <array>

namespace eng {

namespace {
constexpr std::array<std::string_view, Physics::LayerCount> layerNames() {
    std::array<std::string_view, Physics::LayerCount> n{};
    n[Physics::DefaultLayer] = "Default";
    n[Physics::TransparentFXLayer] = "TransparentFX";
    n[Physics::IgnoreRaycastLayer] = "Ignore Raycast";
    n[Physics::WaterLayer] = "Water";
    n[Physics::UILayer] = "UI";
    n[Physics::PlayerLayer] = "Player";
    n[Physics::EnemyLayer] = "Enemy";
    n[Physics::DestroyableObjectLayer] = "DestroyableObject";
    n[Physics::EnvironmentLayer] = "Environment";
    return n;
}
constexpr auto LayerNames = layerNames();
}  // namespace

int Physics::nameToLayer(std::string_view name) {
    // Slots without a name hold empty views, so an empty name would otherwise match the first of
    // them, slot 3.
    if (name.empty()) return -1;
    for (int i = 0; i < LayerCount; ++i)
        if (LayerNames[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string_view Physics::layerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return LayerNames[static_cast<size_t>(layer)];
}

LayerMask LayerMask::getMask(std::initializer_list<std::string_view> layerNames) {
    LayerMask m;
    // An unknown name becomes -1, which LayerMask::of turns into no bits. {"Water", "UI"} gives
    // bits 4 and 5, a value of 48.
    for (std::string_view n : layerNames) m = m | LayerMask::of(Physics::nameToLayer(n));
    return m;
}

}  // namespace eng
