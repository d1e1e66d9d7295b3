/*
 * Finds what a melee blow touches: the attack record and the attacker's side give a box, the
 * physics world lists the overlaps, and the caller's callback receives the damageables. No damage
 * is applied here.
 */
#include "game/fighting/health/AttackBox.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace yb {

eng::Vec3 AttackBox::center(const eng::Vec3& attackerPosition, const DamageObject& d, DIRECTION facing) {
    // Facing only flips the x offset: a collDistance of 1 with a facing value of -1 puts the
    // centre one unit toward negative x.
    return attackerPosition + eng::Vec3(d.collDistance * static_cast<float>(toInt(facing)), d.collHeight, 0.0f);
}

eng::Vec3 AttackBox::halfExtents(const DamageObject& d, float hitZRange) {
    return {d.CollSize * 0.5f, d.CollSize * 0.5f, hitZRange * 0.5f};
}

AttackBox::Damagable* AttackBox::damagableOf(eng::GameObject& go) { return go.getComponent<Damagable>(); }

int AttackBox::test(eng::World& world, const eng::Vec3& attackerPosition, const DamageObject& d, DIRECTION facing,
                    float hitZRange, eng::LayerMask mask, std::vector<eng::Collider*>& buffer,
                    const eng::GameObject* exclude, const OnTarget& onTarget) {
    auto& physics = eng::PhysicsWorld::of(world);
    int found = physics.overlapBox(center(attackerPosition, d, facing), halfExtents(d, hitZRange), eng::math::identity(),
                                   mask, buffer);
    // The callback must leave `buffer` alone while this loop walks it. An object with two
    // overlapping colliders is reported twice.
    for (eng::Collider* c : buffer) {
        eng::GameObject& target = c->gameObject();
        if (&target == exclude || target.isDestroying()) continue;
        if (Damagable* dmg = damagableOf(target)) onTarget(*dmg, target);
    }
    return found;
}

}  // namespace yb
