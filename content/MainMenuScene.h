#pragma once
// The menu scene "MainMenuNew": every menu screen in the numbered list of the screen switcher,
// the top bar, the fade overlay, the pop-up host and keyboard and pad navigation.
#include "engine/core/World.h"

namespace yb::content {

void buildMainMenuScene(eng::World& world);

}  // namespace yb::content
