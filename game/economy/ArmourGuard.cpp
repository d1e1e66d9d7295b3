/*
 * Passes part of each hit on to the armour pack the player wears. Nothing is remembered here:
 * which pack is worn, whether it is owned and what it has left are read through the wallet at
 * every hit.
 */
#include "game/economy/ArmourGuard.h"

#include <string>

#include "engine/core/World.h"
#include "game/core/GameController.h"
#include "game/core/Timeline.h"
#include "game/economy/StoreManager.h"

namespace yb {

StoreManager* ArmourGuard::wallet() const {
    GameController* hub = GameController::existing(world());
    return hub ? hub->storeManager.get() : nullptr;
}

int32_t ArmourGuard::absorb(int32_t damage) {
    StoreManager* store = wallet();
    if (!store || damage <= 0) return 0;
    const int32_t worn = store->GetSelectedArmour();
    if (worn == StoreManager::NoArmour || !store->isArmourPurchased(worn)) return 0;
    // Adding ShareDivisor - 1 rounds up: a hit of 7 asks for (7 + 1) / 2 = 4, but a pack with 3
    // left takes 3.
    const int32_t taken = store->wearArmour(worn, (damage + ShareDivisor - 1) / ShareDivisor);
    Timeline& timeline = Timeline::of(world());
    if (timeline.enabled()) {
        // Must come after wearArmour, which clears the ownership of a pack it uses up.
        const bool gone = !store->isArmourPurchased(worn);
        timeline.add("armour takes " + std::to_string(taken) +
                     (gone ? std::string(", worn through") : ", " + std::to_string(store->GetArmourPoints(worn)) + " left"));
    }
    return taken;
}

}  // namespace yb
