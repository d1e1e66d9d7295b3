/*
 * Changes a fighter's hit points within bounds and announces the result on one event shared by the
 * whole World.
 */
#include "game/fighting/health/HealthSystem.h"

#include <algorithm>

#include "engine/core/World.h"

namespace yb {

namespace {
struct HealthEvents {
    OnHealthChange onHealthChange;
};
}  // namespace

OnHealthChange& HealthSystem::onHealthChange(eng::World& world) { return world.state<HealthEvents>().onHealthChange; }

float HealthSystem::percentage() const {
    // Guards the division below; otherwise 5 points of 20 give 0.25.
    if (MaxHp <= 0) return 0.0f;
    return (1.0f / static_cast<float>(MaxHp)) * static_cast<float>(CurrentHp);
}

void HealthSystem::start() { SendUpdateEvent(); }

void HealthSystem::SubstractHealth(int32_t damage) {
    if (!invulnerable) {
        // The upper bound is raised to at least 0 because clamp needs its low bound not above its
        // high one. With 5 points left, a damage of 7 gives 0, not -2.
        CurrentHp = std::clamp(CurrentHp - damage, 0, std::max(MaxHp, 0));
        // Receivers ignore repeats, so a unit already at zero hears it again.
        if (CurrentHp == 0) gameObject().sendMessage("Death");
    }
    SendUpdateEvent();
}

void HealthSystem::AddHealth(int32_t amount) {
    CurrentHp = std::clamp(CurrentHp + amount, 0, std::max(MaxHp, 0));
    SendUpdateEvent();
}

void HealthSystem::SendUpdateEvent() {
    OnHealthChange& ev = onHealthChange(world());
    if (!ev.hasListeners()) return;
    ev.raise(percentage(), &gameObject());
}

}  // namespace yb
