/*
 * Keeps a character's health and damage in line with the levels of its stats. Initializing loads
 * the stored levels and then derives both numbers. The Buy methods only raise and store levels, so
 * updateAllValues has to follow them before health and damage show the change.
 */
#include "game/economy/CharacterModel.h"

namespace yb {

void CharacterModel::initializeCharacter(eng::PlayerPrefs& prefs) {
    for (UpgradeItemCharacter& item : upgradeItems) item.initializeItem(prefs, id);
    updateAllValues();
}

void CharacterModel::updateAllValues() {
    // A character without this stat keeps the health it already has.
    if (const auto* h = GetUpgradeItemById(HealthStat)) health = h->GetCurrentItemValues();
    if (const auto* d = GetUpgradeItemById(DamageStat)) damage = d->GetCurrentItemValues();
}

void CharacterModel::BuyUpgradeById(eng::PlayerPrefs& prefs, int32_t upgradeId) {
    if (UpgradeItemCharacter* item = GetUpgradeItemById(upgradeId)) item->incrementPurchasedIndex(prefs, id);
}

// Charges nothing; a stat already at its last level stays there.
void CharacterModel::BuyAllUpgrades(eng::PlayerPrefs& prefs) {
    for (UpgradeItemCharacter& item : upgradeItems) item.incrementPurchasedIndex(prefs, id);
}

UpgradeItemCharacter* CharacterModel::GetUpgradeItemById(int32_t upgradeId) {
    if (upgradeId < 0 || upgradeId >= static_cast<int32_t>(upgradeItems.size())) return nullptr;
    return &upgradeItems[static_cast<size_t>(upgradeId)];
}

const UpgradeItemCharacter* CharacterModel::GetUpgradeItemById(int32_t upgradeId) const {
    // The other overload modifies nothing, so both can share its range check.
    return const_cast<CharacterModel*>(this)->GetUpgradeItemById(upgradeId);
}

int32_t CharacterModel::wholeUpgradeCost() const {
    int32_t sum = 0;
    // A stat at its last level adds 0.
    for (const UpgradeItemCharacter& item : upgradeItems) sum += item.nextLevelCost();
    return sum;
}

bool CharacterModel::fullyUpgraded() const {
    for (const UpgradeItemCharacter& item : upgradeItems)
        if (!item.atLastLevel()) return false;
    return true;
}

}  // namespace yb
