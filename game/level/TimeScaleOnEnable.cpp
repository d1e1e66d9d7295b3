/*
 * Sets the time scale to zero as soon as the component is enabled, with no delay.
 */
#include "game/level/TimeScaleOnEnable.h"

#include "engine/core/World.h"

namespace yb {

void TimeScaleOnEnable::onEnable() { world().time().setTimeScale(0.0f); }

}  // namespace yb
