#pragma once
// The headless runner: the World at a fixed frame step, no window or sound, the timeline on
// standard output and an optional JSON report.
#include "Options.h"
#include "engine/core/World.h"

namespace app {

class UiScript;

// With a script, the script decides when the run ends (and its exit code).
int runHeadless(eng::World& world, const Options& options, UiScript* script = nullptr);

}  // namespace app
