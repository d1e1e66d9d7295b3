#pragma once
// AttackBox: the one hit test every melee blow uses (player and enemies, normal attacks and
// jump kicks): an axis-aligned box in front of the attacker, built from the attack record.
#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "game/fighting/units/DIRECTION.h"
#include "game/fighting/health/DamageObject.h"
#include "game/fighting/health/IDamagable.h"

namespace eng {
class World;
class Collider;
class GameObject;
}  // namespace eng

namespace yb {

class AttackBox {
public:
    using Damagable = IDamagable<DamageObject>;
    // Called for each overlapping collider whose object has a damageable.
    using OnTarget = std::function<void(Damagable& target, eng::GameObject& targetObject)>;

    // Centre: attacker + (0, collHeight, 0) + (collDistance * facing, 0, 0).
    static eng::Vec3 center(const eng::Vec3& attackerPosition, const DamageObject& d, DIRECTION facing);
    // Half extents: (CollSize / 2, CollSize / 2, hitZRange / 2).
    static eng::Vec3 halfExtents(const DamageObject& d, float hitZRange);
    // The damageable on an object, if any.
    static Damagable* damagableOf(eng::GameObject& go);

    // Collects every collider of `mask` in the box and calls `onTarget` for each one carrying a
    // damageable, skipping colliders of `exclude` (an attacker never hits itself). Returns how
    // many colliders overlapped at all. `buffer` is reused between calls.
    static int test(eng::World& world, const eng::Vec3& attackerPosition, const DamageObject& d, DIRECTION facing,
                    float hitZRange, eng::LayerMask mask, std::vector<eng::Collider*>& buffer,
                    const eng::GameObject* exclude, const OnTarget& onTarget);
};

}  // namespace yb
