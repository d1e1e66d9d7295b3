/*
 * Browses the guns by id and sells guns and stat upgrades for cash. The arrows, direct picks and
 * purchases all end in UpdateUIDetails(), which redraws the model, price, rows and name from
 * currentGunId. Both purchase methods check the wallet, buy and charge, or report a lack of cash,
 * and then tell the rest of the menu to refresh. The rows call UpgradePressed() with the stat they
 * were last given, so that stat belongs to the gun on show.
 */
#include "game/ui/WeaponsUIController.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameController.h"
#include "game/economy/GunModel.h"
#include "game/economy/StoreManager.h"
#include "game/economy/WeaponManagerStore.h"
#include "game/ui/LevelServices.h"
#include "game/ui/StoreUIController.h"
#include "game/ui/UpgradeItemUI.h"

namespace yb {

namespace {
constexpr const char* PurchaseClip = "StoreProduct";
}  // namespace

void WeaponsUIController::registerCalls() {
    bind("RightClicked", &WeaponsUIController::RightClicked);
    bind("LeftClicked", &WeaponsUIController::LeftClicked);
    bindInt("GunClicked", &WeaponsUIController::GunClicked);
    bind("GunBuyClicked", &WeaponsUIController::GunBuyClicked);
}

void WeaponsUIController::onEnable() { LevelServices::requestInterstitial(world(), ScreenName); }

void WeaponsUIController::start() {
    if (!weaponManager) weaponManager = world().findObjectOfType<WeaponManagerStore>();
    // Without a hub the wallet ref isn't filled here, and both purchase methods return early when
    // it is empty.
    if (GameController* hub = GameController::existing(world())) storeManager = hub->storeManager;
    UpdateUIDetails();
}

// A non-null result also proves that weaponManager is set, which is why callers use it unchecked
// afterwards.
GunModel* WeaponsUIController::shownGun() {
    WeaponManagerStore* catalogue = weaponManager.get();
    return catalogue ? catalogue->GetGunModelWithId(currentGunId) : nullptr;
}

void WeaponsUIController::UpdateUIDetails() {
    for (auto& g : guns)
        if (g) g->setActive(false);
    // The gun id is also the position in `guns`; an id outside the list leaves all the models
    // hidden.
    if (currentGunId >= 0 && currentGunId < static_cast<int32_t>(guns.size()))
        if (eng::GameObject* g = guns[static_cast<size_t>(currentGunId)].get()) g->setActive(true);
    setSelectedItem();
    GunModel* gun = shownGun();
    if (!gun) return;
    const bool owned = weaponManager->GetIsGunUnlocked(currentGunId);
    if (eng::GameObject* b = purchaseBtn.get()) b->setActive(!owned);
    if (!owned)
        if (eng::Text* t = purchaseCost.get()) t->text = std::to_string(gun->weaponCost);
    // Stops at the shorter list: 4 rows and 3 stats fill rows 0 to 2.
    for (size_t i = 0; i < upgradeItemsArray.size() && i < gun->upgradeItems.size(); ++i) {
        UpgradeItemUI* row = upgradeItemsArray[i].get();
        if (!row) continue;
        if (owned) row->setDetails(gun->upgradeItems[i]);
        else row->ShowLockedDetails(gun->upgradeItems[i]);
    }
    if (eng::Text* t = GunName.get()) t->text = gun->name;
}

// Takes the id as given; the arrow methods wrap it before calling.
void WeaponsUIController::stepTo(int32_t id) {
    currentGunId = id;
    UpdateUIDetails();
    world().log().info(std::to_string(currentGunId));
    LevelServices::play(world(), LevelSound::ButtonClick);
}

void WeaponsUIController::RightClicked() {
    const int32_t n = weaponManager ? weaponManager->count() : 0;
    if (n == 0) return;
    // Wraps at the end: with 5 guns, 3 goes to 4 and 4 goes to 0. An id beyond the end also
    // returns to 0.
    stepTo(currentGunId >= n - 1 ? 0 : currentGunId + 1);
}

void WeaponsUIController::LeftClicked() {
    const int32_t n = weaponManager ? weaponManager->count() : 0;
    if (n == 0) return;
    // Wraps at the start: with 5 guns, 0 goes to 4.
    stepTo(currentGunId <= 0 ? n - 1 : currentGunId - 1);
}

void WeaponsUIController::GunClicked(int32_t id) {
    // Picking the gun already shown causes no redraw and no sound.
    if (id == currentGunId) return;
    stepTo(id);
}

void WeaponsUIController::setSelectedItem() {
    for (size_t i = 0; i < selectedItem.size(); ++i)
        if (eng::GameObject* g = selectedItem[i].get()) g->setActive(static_cast<int32_t>(i) == currentGunId);
}

void WeaponsUIController::notEnoughCash() {
    // The store screen of the same menu places the pop-up; without one there is nobody to ask.
    if (StoreUIController* store = world().findObjectOfType<StoreUIController>(true)) store->notEnoughCoins();
    else LevelServices::showShortText(world(), "Not Enough cash");
}

// Runs after refused purchases as well as successful ones. The event makes the top bar read the
// wallet again.
void WeaponsUIController::afterPurchaseAttempt() {
    EventManager::events(world()).UIUpdate.raise();
    if (StoreUIController* store = world().findObjectOfType<StoreUIController>(true)) store->UpdateUI();
}

void WeaponsUIController::GunBuyClicked() {
    GunModel* gun = shownGun();
    StoreManager* wallet = storeManager.get();
    if (!gun || !wallet) return;
    // Having exactly the price is enough: 500 cash buys a gun that costs 500.
    if (wallet->GetTotalCashCount() < gun->weaponCost) {
        notEnoughCash();
    } else {
        weaponManager->PurchaseGun(currentGunId);
        wallet->consumeCash(gun->weaponCost);
        // Redrawn after PurchaseGun(), since the redraw asks the catalogue whether the gun is
        // owned to choose between the buy button and the upgrade rows.
        UpdateUIDetails();
        LevelServices::playClip(world(), PurchaseClip);
        LevelServices::unlockLeaderboardAchievement(world(), GunAchievement);
    }
    afterPurchaseAttempt();
}

void WeaponsUIController::UpgradePressed(UpgradeItem& item) {
    GunModel* gun = shownGun();
    StoreManager* wallet = storeManager.get();
    // A stat at its last level has nothing left to sell.
    if (!gun || !wallet || item.atLastLevel()) return;
    // Read once before buying, because the cost depends on the stat's level; the sum tested is
    // then the sum charged.
    const int32_t price = item.nextLevelCost();
    if (wallet->GetTotalCashCount() < price) {
        notEnoughCash();
    } else {
        gun->BuyUpgradeById(world().prefs(), item.id);
        // The gun's values are updated before the redraw that follows, so the rows are filled from
        // the new state.
        gun->updateAllValues();
        UpdateUIDetails();
        wallet->consumeCash(price);
        LevelServices::playClip(world(), PurchaseClip);
        LevelServices::updateTodaysTask(world(), UpgradeTaskType);
    }
    afterPurchaseAttempt();
}

}  // namespace yb
