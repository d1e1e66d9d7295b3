/*
 * Derives a gun's numbers from its stats by their position in upgradeItems, so reordering that
 * list would feed the wrong fields. Levels change first and the derived fields follow in
 * updateAllValues, which the two upgrade methods call themselves.
 */
#include "game/economy/GunModel.h"

namespace yb {

bool GunModel::initializeGun(eng::PlayerPrefs& prefs) {
    for (UpgradeItem& item : upgradeItems) item.initializeItem(prefs, id);
    if (upgradeItems.size() < StatCount) return false;
    updateAllValues();
    return true;
}

void GunModel::updateAllValues() {
    if (upgradeItems.size() < StatCount) return;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    auto whole = [this](size_t i) { return roundToShort(upgradeItems[i].GetCurrentItemValues()); };
    clipSize = whole(0);
    damage = whole(1);
    reloadTime = whole(2);
    zoomValue = whole(3);
    // Kept unrounded, since a rate such as 0.15 would become 0.
    fireRate = upgradeItems[4].GetCurrentItemValues();
    totalBullets = whole(5);
}

void GunModel::BuyUpgradeById(eng::PlayerPrefs& prefs, int32_t upgradeId) {
    if (UpgradeItem* item = GetUpgradeItemById(upgradeId)) item->incrementPurchasedIndex(prefs, id);
}

void GunModel::upgradeClipSize(eng::PlayerPrefs& prefs) {
    BuyUpgradeById(prefs, 0);
    updateAllValues();
}

void GunModel::upgradeDamage(eng::PlayerPrefs& prefs) {
    BuyUpgradeById(prefs, 1);
    updateAllValues();
}

UpgradeItem* GunModel::GetUpgradeItemById(int32_t upgradeId) {
    if (upgradeId < 0 || upgradeId >= static_cast<int32_t>(upgradeItems.size())) return nullptr;
    return &upgradeItems[static_cast<size_t>(upgradeId)];
}

}  // namespace yb
