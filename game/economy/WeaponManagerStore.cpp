/*
 * Records gun ownership as integer flags in the player preferences, one per list position. Waking
 * fills in the missing flags and then readies the guns' stats; later reads and purchases go
 * straight to the preferences, so no second copy can drift from them.
 */
#include "game/economy/WeaponManagerStore.h"

#include <string>

#include "engine/core/World.h"
#include "game/core/LongLivedManager.h"

namespace yb {

namespace {
std::string unlockedKey(int32_t position) { return WeaponManagerStore::UnlockedPrefix + std::to_string(position); }
}  // namespace

bool& WeaponManagerStore::isCreated(eng::World& world) { return yb::isCreated<WeaponManagerStore>(world); }

void WeaponManagerStore::awake() {
    if (!registerLongLived(*this, &GameController::weaponManager, DuplicateRemoval::AtOnce)) return;
    eng::PlayerPrefs& prefs = world().prefs();
    for (int32_t i = 0; i < count(); ++i) {
        const std::string k = unlockedKey(i);
        // Writing just the missing keys keeps earlier purchases. On a first run with three guns
        // the flags become 1, 0, 0.
        if (!prefs.hasKey(k)) prefs.setInt(k, i == 0 ? 1 : 0);
    }
    for (GunModel& gun : gunModels)
        if (!gun.initializeGun(prefs)) world().log().warning("ZR :: gun " + gun.name + " needs six stats; check the catalogue");
}

bool WeaponManagerStore::GetIsGunUnlocked(int32_t id) const { return world().prefs().getInt(unlockedKey(id), 0) != 0; }

GunModel* WeaponManagerStore::GetGunModelWithId(int32_t id) {
    if (id < 0 || id >= count()) return nullptr;
    return &gunModels[static_cast<size_t>(id)];
}

void WeaponManagerStore::PurchaseGun(int32_t id) { world().prefs().setInt(unlockedKey(id), 1); }

}  // namespace yb
