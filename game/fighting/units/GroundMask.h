#pragma once
// What a fighter can stand on: the floor and walls of its collision layers, and the props
// (crates, barrels) of the arena. A fighter on top of a crate is on the ground: he can attack
// from there and walk off it.
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace yb {

inline eng::LayerMask groundMask(eng::LayerMask collisionLayer) {
    return collisionLayer | eng::LayerMask::of(eng::Physics::DestroyableObjectLayer);
}

}  // namespace yb
