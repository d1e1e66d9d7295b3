#pragma once
// The arena's props, read from content/data/pickups.json: weapon pick-ups (a bat that wears
// with every swing, a pipe that wears with every blow that lands), health pick-ups, breakable
// crates and barrels that may drop them, and the pieces each leaves behind.
//
// Templates registered (names as in the data): "WeaponPickup_Bat", "WeaponPickup_Pipe",
// "HealthPickup_Small", "HealthPickup_Large", "Crate", "Barrel", "BigCrate", the hand models
// "<weapon>InHand", the remains "<weapon>Broken" and "<breakable>Broken", and "PickupEffect".
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace yb::content {

inline constexpr const char* PickupEffectTemplate = "PickupEffect";

void registerPickupTemplates(eng::World& world);

// A prop from the templates above, standing on the floor at `position` (null for an unknown name).
eng::GameObject* placeProp(eng::World& world, const std::string& templateName, const eng::Vec3& position);

}  // namespace yb::content
