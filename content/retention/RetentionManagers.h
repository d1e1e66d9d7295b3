#pragma once
// The long-lived retention managers (reminders, daily spin, bonus calendar, daily tasks,
// achievements, rate-us, games service) with their content, for the scenes that carry them.
#include "engine/core/World.h"

namespace yb::content {

void placeRetentionManagers(eng::World& world);

}  // namespace yb::content
