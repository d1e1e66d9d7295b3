/*
 * Schedules its object's destruction on waking, so LifeTime must be set before then; the delayed
 * call uses the name bound in registerCalls.
 */
#include "game/fighting/TimeToLive.h"

#include "engine/core/World.h"

namespace yb {

void TimeToLive::registerCalls() { bind("DestroyGO", &TimeToLive::DestroyGO); }

void TimeToLive::awake() { invoke("DestroyGO", LifeTime); }

void TimeToLive::DestroyGO() { world().destroy(&gameObject()); }

}  // namespace yb
