#pragma once
// CharacterModel: one character of the characters catalogue: the fighter it spawns as, its HUD
// portrait, its price and its upgradeable stats (health first, damage second).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/Resources.h"
#include "game/economy/UpgradeItemCharacter.h"

namespace eng { class PlayerPrefs; }

namespace yb {

class CharacterModel {
public:
    static constexpr int32_t HealthStat = 0;
    static constexpr int32_t DamageStat = 1;

    std::string name;  // shown, and the player's name in the fight
    int32_t id = 0;
    int32_t characterCost = 0;
    float damage = 0.0f;
    float health = 0.0f;
    float fireRate = 0.0f;
    eng::Template characterTemplate;
    std::string PlayerHUDPortrait;  // picture name
    std::vector<UpgradeItemCharacter> upgradeItems;
    int32_t MaxUpgrades = 1;
    int32_t currentUpgrades = 0;

    void initializeCharacter(eng::PlayerPrefs& prefs);
    void updateAllValues();
    void BuyUpgradeById(eng::PlayerPrefs& prefs, int32_t upgradeId);
    void BuyAllUpgrades(eng::PlayerPrefs& prefs);
    UpgradeItemCharacter* GetUpgradeItemById(int32_t upgradeId);
    const UpgradeItemCharacter* GetUpgradeItemById(int32_t upgradeId) const;

    // The price of one level more on every stat that has one.
    int32_t wholeUpgradeCost() const;
    // Every stat is at its last level.
    bool fullyUpgraded() const;
};

}  // namespace yb
