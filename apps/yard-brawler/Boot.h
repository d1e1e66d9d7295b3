#pragma once
// Sets up a World the same way for both front ends: data folder, preferences, content,
// scenes, and the first scene to load.
#include <memory>

#include "Options.h"
#include "engine/core/World.h"

namespace app {

std::unique_ptr<eng::World> bootWorld(const Options& options);
// Queues the first scene: "Startup", or straight into the chosen fight.
void startFirstScene(eng::World& world, const Options& options);

}  // namespace app
