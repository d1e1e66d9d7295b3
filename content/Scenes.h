#pragma once
// The build list: every scene of the game registered by name, in build order ("Startup" first).
#include "engine/core/World.h"

namespace yb::content {

void registerScenes(eng::World& world);

}  // namespace yb::content
