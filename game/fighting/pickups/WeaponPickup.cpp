/*
 * Watches the distance to the players and exchanges messages with the one in reach. lateUpdate
 * announces entering and leaving, and an "OnPickup" message then copies the weapon into that
 * player's PlayerCombat and destroys the pick-up. The taken_ flag ends both paths after the first
 * pick-up.
 */
#include "game/fighting/pickups/WeaponPickup.h"

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "game/fighting/audio/GlobalAudioPlayer.h"
#include "game/fighting/player/PlayerCombat.h"

namespace yb {

void WeaponPickup::registerCalls() {
    bind("OnPickup", [this](const eng::CallArg& a) {
        if (const eng::GameObject* player = a.as<eng::GameObject>()) OnPickup(const_cast<eng::GameObject&>(*player));
    });
}

void WeaponPickup::start() {
    Players.clear();
    for (eng::GameObject* p : world().findGameObjectsWithTag("Player")) Players.emplace_back(p);
}

void WeaponPickup::lateUpdate() {
    if (taken_) return;
    const eng::Vec3 here = transform().position();
    for (const auto& ref : Players) {
        eng::GameObject* player = ref.get();
        if (!player) continue;
        const float distance = glm::distance(player->transform().position(), here);
        if (distance < pickUpRange && !playerinRange) {
            // Remembering the player makes the message go out once on entry instead of on each
            // frame he stays near.
            playerinRange = player;
            player->sendMessage("ItemInRange", eng::CallArg::of(&gameObject()));
            return;
        }
        // Standing at exactly pickUpRange triggers neither message.
        if (distance > pickUpRange && playerinRange) {
            player->sendMessage("ItemOutOfRange", eng::CallArg::of(&gameObject()));
            playerinRange = nullptr;
        }
    }
}

void WeaponPickup::OnPickup(eng::GameObject& player) {
    if (taken_) return;
    // Set before anything is handed out, so a second "OnPickup" gives no second weapon.
    taken_ = true;
    const eng::Vec3 here = transform().position();
    if (pickupEffect.valid()) world().resources().instantiate(pickupEffect, here);
    GlobalAudioPlayer::PlaySFXAtPosition(world(), SFX, here);
    GiveWeaponToPlayer(player);
    world().destroy(&gameObject());
}

void WeaponPickup::GiveWeaponToPlayer(eng::GameObject& player) {
    if (PlayerCombat* combat = player.getComponent<PlayerCombat>()) combat->equipWeapon(weapon);
}

}  // namespace yb
