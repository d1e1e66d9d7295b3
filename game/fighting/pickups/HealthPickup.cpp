/*
 * Heals the first listed player found within pickUpRange and then destroys itself. The players are
 * collected at start, their distances are tested in lateUpdate, and used_ makes the pick-up pay
 * out once.
 */
#include "game/fighting/pickups/HealthPickup.h"

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "game/fighting/scene/FightScene.h"
#include "game/fighting/audio/GlobalAudioPlayer.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/scene/FightLevel.h"

namespace yb {

void HealthPickup::start() {
    Players.clear();
    for (eng::GameObject* p : world().findGameObjectsWithTag("Player")) Players.emplace_back(p);
}

void HealthPickup::lateUpdate() {
    for (const auto& ref : Players) {
        // Tested inside the loop, because an earlier player in this same pass may have used the
        // pick-up up.
        if (used_) return;
        eng::GameObject* player = ref.get();
        // A listed player may have been destroyed since start.
        if (!player) continue;
        if (glm::distance(player->transform().position(), transform().position()) < pickUpRange)
            AddHealthToPlayer(*player);
    }
}

// Consumed even when the player cannot be healed, so a broken fighter never blocks the prop.
void HealthPickup::AddHealthToPlayer(eng::GameObject& player) {
    if (used_) return;
    used_ = true;
    if (HealthSystem* hs = player.getComponent<HealthSystem>()) hs->AddHealth(RestoreHP);
    else world().log().warning("no health system found on GameObject '" + player.name() + "'.");
    const eng::Vec3 here = transform().position();
    // The effect, the sound and the points follow even when there was no health system to heal.
    if (pickupEffect.valid()) world().resources().instantiate(pickupEffect, here);
    GlobalAudioPlayer::PlaySFXAtPosition(world(), pickupSFX, here);
    if (FightLevel* gsc = FightScene::controller(world()))
        gsc->collectablePoints += world().random().range(MinBonusPoints, MaxBonusPoints + 1);
    world().destroy(&gameObject());
}

}  // namespace yb
