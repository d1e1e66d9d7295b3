#pragma once
// The start-up scene: the splash video over the loading bar, the missions download, the
// list-driven downloader, and the long-lived pieces that start-up leaves behind (the level
// table). It opens the main menu once.
#include "engine/core/World.h"

namespace yb::content {

void buildStartupScene(eng::World& world);

}  // namespace yb::content
