/*
 * Answers a blow on a prop in one pass: sound, remains, a rolled drop, bonus points and, if set,
 * removal. The pieces are independent, so an unset template or an absent level controller skips
 * just its own step.
 */
#include "game/fighting/pickups/BreakableObject.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighting/scene/FightScene.h"
#include "game/fighting/audio/GlobalAudioPlayer.h"
#include "game/fighting/scene/FightLevel.h"

namespace yb {

void BreakableObject::start() { gameObject().setLayer(eng::Physics::DestroyableObjectLayer); }

void BreakableObject::Hit(const DamageObject& d) {
    const eng::Vec3 here = transform().position();
    GlobalAudioPlayer::PlaySFXAtPosition(world(), hitSFX, here);
    if (destroyedGO.valid()) {
        eng::Quat facing = eng::math::identity();
        if (const eng::GameObject* attacker = d.inflictor.get(); attacker && orientToImpactDir) {
            // An attacker at greater x turns the remains along forward(), one at lesser x the
            // opposite way.
            const float side = eng::math::sign(attacker->transform().position().x - here.x);
            facing = eng::math::lookRotation(eng::math::forward() * side);
        }
        world().resources().instantiate(destroyedGO, here, facing);
    }
    // A chance of 25 drops the item on rolls 0 to 24; a chance of 0 never does.
    if (spawnItem.valid() && static_cast<float>(world().random().range(0, 100)) < spawnChance) {
        if (eng::GameObject* item = world().resources().instantiate(spawnItem, here))
            if (auto* body = item->getComponent<eng::Rigidbody>()) body->setVelocity({0.0f, DropUpSpeed, 0.0f});
    }
    if (FightLevel* gsc = FightScene::controller(world()))
        gsc->destructionPoints += world().random().range(MinBonusPoints, MaxBonusPoints + 1);
    if (destroyOnHit) world().destroy(&gameObject());
}

}  // namespace yb
