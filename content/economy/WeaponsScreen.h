#pragma once
// The weapons screen: one gun of the catalogue at a time (its picture and name), its six stat
// rows with their upgrade buttons, the buy button, arrows and a strip of the guns.
#include "engine/core/World.h"

namespace yb {
class WeaponsUIController;
}

namespace yb::content {

// Builds the screen under `parent` (a full-screen rectangle); the catalogue must exist.
WeaponsUIController& buildWeaponsScreen(eng::World& world, eng::GameObject& parent);

}  // namespace yb::content
