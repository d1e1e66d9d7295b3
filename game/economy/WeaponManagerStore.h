#pragma once
// WeaponManagerStore: the weapons catalogue, alive for the whole run. The first gun is owned
// from the start; the others are bought on the weapons screen. Ownership is stored under
// "GunUnlocked" + list position, the stats' levels by each stat (UpgradeItem).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/economy/GunModel.h"

namespace yb {

class WeaponManagerStore : public eng::Component {
public:
    static constexpr const char* UnlockedPrefix = "GunUnlocked";

    std::vector<GunModel> gunModels;  // set by the scene before the object wakes

    static bool& isCreated(eng::World& world);

    bool GetIsGunUnlocked(int32_t id) const;
    // The gun at list position id; null outside the list.
    GunModel* GetGunModelWithId(int32_t id);
    // Marks it owned; the screen charges.
    void PurchaseGun(int32_t id);
    int32_t count() const { return static_cast<int32_t>(gunModels.size()); }

    void awake() override;
};

}  // namespace yb
