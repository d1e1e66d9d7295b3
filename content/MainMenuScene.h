#pragma once
// The menu scene "MainMenuNew": the title and the play panel.
#include "engine/core/World.h"

namespace yb::content {

void buildMainMenuScene(eng::World& world);

}  // namespace yb::content
