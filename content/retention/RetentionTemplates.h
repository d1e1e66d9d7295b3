#pragma once
// The object templates of the retention screens: the task and achievement list entries, the
// rate-us prompt, and the games service's leaderboard and achievements views.
#include "engine/core/World.h"

namespace yb::content {

void registerRetentionTemplates(eng::World& world);

}  // namespace yb::content
