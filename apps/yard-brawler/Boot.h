#pragma once
// Sets up a World the same way for both front ends: data folder, preferences, content,
// scenes, and the first scene to load.
#include <memory>
#include <string>

#include "Options.h"
#include "engine/core/World.h"

namespace app {

// Whether the files the run is asked to write (report, screenshot) can be written, checked
// before the run so that a long run does not end without its report; false with the cause.
bool checkOutputFiles(const Options& options, std::string& error);
std::unique_ptr<eng::World> bootWorld(const Options& options);
// Queues the first scene: "Startup", or straight into the chosen fight.
void startFirstScene(eng::World& world, const Options& options);

}  // namespace app
