// The character selection and weapons screens through their buttons' operations: what an
// owned and a locked entry show, purchases at exactly the price, shortfalls, wrapping arrows
// and the whole-character upgrade.
#include "content/economy/Catalogues.h"
#include "content/economy/CharacterScreen.h"
#include "content/economy/WeaponsScreen.h"
#include "content/fighters/PlayerFighter.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/economy/StoreManager.h"
#include "game/economy/WeaponManagerStore.h"
#include "game/economy/ZRCharacterManager.h"
#include "game/fighting/player/GlobalPlayerData.h"
#include "game/ui/UpgradeItemCharacterUI.h"
#include "game/ui/UpgradeItemUI.h"
#include "game/ui/WeaponsUIController.h"
#include "game/ui/ZrCharacterSelectionUI.h"
#include "support/TestWorld.h"

using namespace yb;

namespace {

// The wallet and catalogues are made for every test, but a screen is built only when the test asks
// for one, so a test can change the prefs or the cash before the screen exists. The screens are
// read through their public fields and driven by calling their click operations directly.
class SelectionScreens : public testing_support::TestWorld {
protected:
    // The frame at the end lets the wallet and the catalogues run once before a test reaches them
    // through characters() or guns().
    void SetUp() override {
        content::registerPlayerTemplates(world());
        wallet_ = make("Wallet")->addComponent<StoreManager>();
        content::placeEconomyCatalogues(world());
        frames(1);
    }
    eng::GameObject* canvas() {
        eng::GameObject* c = make("Canvas");
        c->addComponent<eng::RectTransform>()->stretchToFill();
        c->addComponent<eng::Canvas>();
        return c;
    }
    // The batch is a local, so it stays open until the whole screen is built and ends on return.
    // Tests then run one frame before they read the screen.
    ZrCharacterSelectionUI& characterScreen() {
        eng::World::BuildBatch batch(world());
        return content::buildCharacterScreen(world(), *canvas());
    }
    WeaponsUIController& weaponsScreen() {
        eng::World::BuildBatch batch(world());
        return content::buildWeaponsScreen(world(), *canvas());
    }
    // Both lookups go through the GameController on each call and dereference its pointer
    // unchecked, so they hold only once SetUp has placed the catalogues.
    ZRCharacterManager& characters() { return *GameController::Instance(world()).zrCharacterManager; }
    WeaponManagerStore& guns() { return *GameController::Instance(world()).weaponManager; }
    StoreManager* wallet_ = nullptr;
};

TEST_F(SelectionScreens, AnOwnedCharacterGoesToTheFightAndALockedOneHidesNext) {
    ZrCharacterSelectionUI& screen = characterScreen();
    frames(1);
    EXPECT_EQ(screen.currentCharacterId, 0);
    EXPECT_TRUE(screen.nextBtn->activeSelf());
    EXPECT_FALSE(screen.purchaseBtn->activeSelf());
    // This compares pointers: the selected character must be the catalogue's own model, not an
    // equal copy, so that later upgrades show in both.
    EXPECT_EQ(characters().selectedCharacter, characters().GetCharacterModelWithId(0));
    EXPECT_EQ(GlobalPlayerData::of(world()).PlayerName, "Brawler");
    for (auto& row : screen.upgradeItemsArray) EXPECT_FALSE(row->upgradeBtn->activeSelf());  // whole upgrades only

    // One step left of id 0 would be -1, so the screen must land on count() - 1. That last
    // character is locked on a first run, which gives the test its locked entry.
    screen.LeftClicked();  // wraps to the last
    EXPECT_EQ(screen.currentCharacterId, characters().count() - 1);
    EXPECT_FALSE(screen.nextBtn->activeSelf());
    EXPECT_TRUE(screen.purchaseBtn->activeSelf());
    EXPECT_FALSE(screen.upgradeBtn->activeSelf());
    // The expected text comes from the catalogue, so a changed price does not break the test.
    EXPECT_EQ(screen.purchaseCost->text, std::to_string(characters().GetCharacterModelWithId(screen.currentCharacterId)->characterCost));
    EXPECT_EQ(GlobalPlayerData::of(world()).PlayerName, "Brawler");  // a locked one is not handed over
    screen.RightClicked();
    EXPECT_EQ(screen.currentCharacterId, 0);
    EXPECT_TRUE(screen.upgradeBtn->activeSelf());  // shown again for an owned character
}

TEST_F(SelectionScreens, ACharacterBoughtWithExactlyItsPriceLeavesNothingAndAShortfallChangesNothing) {
    ZrCharacterSelectionUI& screen = characterScreen();
    frames(1);
    screen.CharacterClicked(1);
    const int32_t price = characters().GetCharacterModelWithId(1)->characterCost;
    // The wallet starts at 0, so this leaves it one short of the price. The purchase must then be
    // refused whole: still locked, cash untouched and a line logged.
    wallet_->addCash(price - 1);
    screen.CharacterBuyClicked();
    EXPECT_FALSE(characters().GetIsCharacterUnlocked(1));
    EXPECT_EQ(wallet_->GetTotalCashCount(), price - 1);
    EXPECT_TRUE(logged("Not Enough cash"));

    // Price - 1 plus 1 is exactly the price, so the purchase must succeed at equality and leave 0.
    wallet_->addCash(1);
    screen.CharacterBuyClicked();
    EXPECT_TRUE(characters().GetIsCharacterUnlocked(1));
    EXPECT_EQ(wallet_->GetTotalCashCount(), 0);
    // Buying already hands the character over to the fight data, before Next is pressed.
    EXPECT_EQ(GlobalPlayerData::of(world()).PlayerName, "Striker");
    EXPECT_EQ(GlobalPlayerData::of(world()).Player1Template.name, "PlayerStriker");
    screen.NextClicked();
    // The default of -1 tells a missing key apart from a stored id, since 0 is itself a valid
    // character.
    EXPECT_EQ(world().prefs().getInt("SelectedCharacter", -1), 1);
}

TEST_F(SelectionScreens, TheWholeUpgradeCostsTheSumOfTheNextLevelsAndRaisesEveryStat) {
    ZrCharacterSelectionUI& screen = characterScreen();
    frames(1);
    CharacterModel& brawler = *characters().GetCharacterModelWithId(0);
    // Index 0 of a cost list is the level already held and index 1 the next one. The sum names two
    // stats by hand while the loop below goes over every stat, so a further stat with a price has
    // to be added here too.
    const int32_t sum = brawler.upgradeItems[0].cost[1] + brawler.upgradeItems[1].cost[1];
    EXPECT_EQ(screen.upgradeCost->text, std::to_string(sum));
    wallet_->addCash(sum);
    screen.Upgrade();
    EXPECT_EQ(wallet_->GetTotalCashCount(), 0);
    for (const auto& s : brawler.upgradeItems) EXPECT_EQ(s.purchasedIndex, 1) << s.name;
    EXPECT_EQ(world().prefs().getInt("Character0Damage", -1), 1);
    // Buying a level must also reach the model's own damage field: purchasedIndex 1 selects
    // values[1].
    EXPECT_FLOAT_EQ(brawler.damage, brawler.upgradeItems[1].values[1]);
    screen.Upgrade();  // nothing left to pay with
    for (const auto& s : brawler.upgradeItems) EXPECT_EQ(s.purchasedIndex, 1) << s.name;
}

TEST_F(SelectionScreens, TheStoredChoiceIsWhereTheScreenStarts) {
    // SetUp has already run a frame by now, so this passes only if the stored choice is read when
    // the screen is built or starts, not when the catalogues are placed.
    world().prefs().setInt("SelectedCharacter", 2);
    ZrCharacterSelectionUI& screen = characterScreen();
    frames(1);
    EXPECT_EQ(screen.currentCharacterId, 2);
}

TEST_F(SelectionScreens, WeaponsStepAroundBuyAtExactlyThePriceAndUpgradeAStat) {
    WeaponsUIController& screen = weaponsScreen();
    frames(1);
    EXPECT_FALSE(screen.purchaseBtn->activeSelf());
    // Gun 0 is owned from the start. Left from 0 wraps to the last gun and right from there wraps
    // back to 0.
    screen.LeftClicked();
    EXPECT_EQ(screen.currentGunId, guns().count() - 1);
    screen.RightClicked();
    EXPECT_EQ(screen.currentGunId, 0);
    // The number of captured log lines serves as the sign of activity: a click on the gun already
    // shown must not add one.
    const size_t lines = world().log().captured().size();
    screen.GunClicked(0);  // the shown gun: nothing
    EXPECT_EQ(world().log().captured().size(), lines);

    screen.GunClicked(1);
    EXPECT_TRUE(screen.purchaseBtn->activeSelf());
    // The stat rows offer no upgrade while the gun itself is locked.
    EXPECT_FALSE(screen.upgradeItemsArray[0]->upgradeBtn->activeSelf());
    const int32_t price = guns().GetGunModelWithId(1)->weaponCost;
    wallet_->addCash(price);
    screen.GunBuyClicked();
    EXPECT_TRUE(guns().GetIsGunUnlocked(1));
    EXPECT_EQ(wallet_->GetTotalCashCount(), 0);
    EXPECT_FALSE(screen.purchaseBtn->activeSelf());

    // A reference into the gun's model, so the later checks of purchasedIndex see what the button
    // press changed. Row 1 of the screen is the damage row, and it shows cost[1], the price of the
    // next level.
    UpgradeItem& damage = *guns().GetGunModelWithId(1)->GetDamageItem();
    EXPECT_EQ(screen.upgradeItemsArray[1]->upgradeCost->text, std::to_string(damage.cost[1]));
    // The gun took the whole balance, so the wallet is at 0 and the press must leave the level at
    // 0.
    screen.upgradeItemsArray[1]->UpgradePressed();  // short of cash
    EXPECT_EQ(damage.purchasedIndex, 0);
    wallet_->addCash(damage.cost[1]);
    screen.upgradeItemsArray[1]->UpgradePressed();
    EXPECT_EQ(damage.purchasedIndex, 1);
    EXPECT_EQ(world().prefs().getInt("Gun1Damage", -1), 1);
    EXPECT_EQ(wallet_->GetTotalCashCount(), 0);
}

}  // namespace
