#pragma once
// The fight HUD's consumables row: medi pack, missile and air strike buttons with their stock
// and their keys, the worn armour's points, and the shop button that opens the store over the
// paused fight.
#include "engine/core/World.h"

namespace yb::content {

void buildConsumablesHud(eng::World& world, eng::GameObject& hud);

}  // namespace yb::content
