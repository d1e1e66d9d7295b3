#pragma once
// GunModel: one gun of the weapons catalogue: its price and six upgradeable stats (clip size,
// damage, reload time, zoom, fire rate, total bullets, in this order), with the current values
// derived from the stats' levels.
#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/UpgradeItem.h"

namespace eng { class PlayerPrefs; }

namespace yb {

class GunModel {
public:
    static constexpr size_t StatCount = 6;

    std::string name;
    int32_t id = 0;
    int32_t weaponCost = 0;
    int32_t clipSize = 0;
    float damage = 0.0f;
    float reloadTime = 0.0f;
    float zoomValue = 0.0f;
    float fireRate = 0.0f;
    int32_t totalBullets = 0;
    std::vector<UpgradeItem> upgradeItems;

    // Reads every stat's stored level, then the derived values. False (and nothing derived)
    // for a gun with fewer than six stats.
    bool initializeGun(eng::PlayerPrefs& prefs);
    // Every stat but the fire rate is taken as a whole number.
    void updateAllValues();
    // One level up on that stat; the derived values wait for updateAllValues.
    void BuyUpgradeById(eng::PlayerPrefs& prefs, int32_t upgradeId);
    void upgradeClipSize(eng::PlayerPrefs& prefs);
    void upgradeDamage(eng::PlayerPrefs& prefs);

    UpgradeItem* GetUpgradeItemById(int32_t upgradeId);
    UpgradeItem* GetClipSizeItem() { return GetUpgradeItemById(0); }
    UpgradeItem* GetDamageItem() { return GetUpgradeItemById(1); }
};

}  // namespace yb
