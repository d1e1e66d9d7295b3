/*
 * Sends a shot along x at a fixed speed without gravity and passes its damage to enemies it
 * overlaps. Its collider becomes a trigger, so contact arrives in onTriggerEnter instead of as a
 * collision.
 */
#include "game/fighting/pickups/Projectile.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighting/health/AttackBox.h"

namespace yb {

void Projectile::start() {
    if (auto* body = getComponent<eng::Rigidbody>()) {
        body->useGravity = false;
        body->setVelocity({speed * static_cast<float>(toInt(direction)), 0.0f, 0.0f});
    }
    if (auto* collider = getComponent<eng::Collider>()) collider->isTrigger = true;
    if (EffectOnSpawn.valid()) world().resources().instantiate(EffectOnSpawn, transform().position());
}

void Projectile::onTriggerEnter(eng::Collider& other) {
    eng::GameObject& hit = other.gameObject();
    if (!hit.compareTag("Enemy")) return;
    AttackBox::Damagable* victim = AttackBox::damagableOf(hit);
    // Contacts without a damage receiver return here, so they do not use up a destroyOnHit shot.
    if (!victim) return;
    victim->Hit(damage);
    if (destroyOnHit) world().destroy(&gameObject());
}

}  // namespace yb
