/*
 * Counts a weapon's uses down and leaves its remains behind.
 */
#include "game/fighting/pickups/Weapon.h"

#include <algorithm>

#include "engine/core/World.h"

namespace yb {

void Weapon::useWeapon() { timesToUse = std::clamp(timesToUse - 1, 0, MaxUses); }

void Weapon::onHitSomething() {
    if (degenerateType == DEGENERATETYPE::DEGENERATEONHIT) useWeapon();
    // With one use left, later blows carry the break sound as their hit sound.
    if (timesToUse == 1) damageObject.hitSFX = breakSound;
}

void Weapon::BreakWeapon(eng::World& world) {
    if (!WeaponEndState.valid()) return;
    eng::GameObject* hand = playerHandModelObject.get();
    if (!hand) return;
    world.resources().instantiate(WeaponEndState, hand->transform().position());
}

}  // namespace yb
