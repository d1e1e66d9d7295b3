#pragma once
// The headless runner: the World at a fixed frame step, no window or sound, the timeline on
// standard output and an optional JSON report.
#include "Options.h"
#include "engine/core/World.h"

namespace app {

int runHeadless(eng::World& world, const Options& options);

}  // namespace app
