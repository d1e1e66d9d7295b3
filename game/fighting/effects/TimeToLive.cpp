#include "game/fighting/effects/TimeToLive.h"

#include "engine/core/World.h"

namespace yb {

namespace {
constexpr const char* DestroyCall = "DestroyGO";
}

void TimeToLive::registerCalls() { bind(DestroyCall, &TimeToLive::DestroyGO); }

void TimeToLive::awake() { invoke(DestroyCall, LifeTime); }

// A parked object's scheduled calls were stopped: when it comes back, the count starts again.
// Anywhere else the call from awake is still pending here.
void TimeToLive::onEnable() {
    if (!isInvoking(DestroyCall)) invoke(DestroyCall, LifeTime);
}

void TimeToLive::DestroyGO() { world().destroy(&gameObject()); }

}  // namespace yb
