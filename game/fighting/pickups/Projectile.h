#pragma once
// Projectile: a shot that flies along x and hurts the first enemies it touches.
#include "engine/core/Component.h"
#include "engine/services/Resources.h"
#include "game/fighting/units/DIRECTION.h"
#include "game/fighting/health/DamageObject.h"

namespace yb {

class Projectile : public eng::Component {
public:
    float speed = 10.0f;  // m/s
    DIRECTION direction = DIRECTION::Right;
    bool destroyOnHit = false;
    eng::Template EffectOnSpawn;
    DamageObject damage;

    void SetDamage(const DamageObject& d) { damage = d; }

    // The first frame, so the spawner can set the direction and damage first.
    void start() override;
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace yb
