#pragma once
// The fight HUD's consumables row: medi pack, missile and air strike buttons with their stock
// and their keys, and the worn armour's points.
#include "engine/core/World.h"

namespace yb::content {

void buildConsumablesHud(eng::World& world, eng::GameObject& hud);

}  // namespace yb::content
