// The store screen through its buttons' operations: cash and coin purchases, shortfalls that
// change nothing and place one pop-up, wrapping arrows, the armour equip cases and the back
// action on each kind of sub-screen.
#include "content/economy/StoreScreen.h"
#include "content/screens/FightUI.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/economy/StoreManager.h"
#include "game/ui/StoreUIController.h"
#include "support/TestWorld.h"

using namespace yb;

namespace {

// Stands in for the menu's screen switcher: remembers the screens it was asked for.
class FakeSwitcher : public eng::Component {
public:
    // Kept in call order, so comparing the whole vector also catches a second, unwanted request.
    std::vector<int> asked;
    void setScreen(int id) { asked.push_back(id); }

protected:
    // The class is local to this file, so the store cannot know its type and can reach it only
    // through the name bound here. The string must match the one the store calls.
    void registerCalls() override { bindInt("setScreen", &FakeSwitcher::setScreen); }
};

// Each test funds the wallet and then calls open(), which fills store_ and canvas_. The helpers
// popups() and shown() read those pointers unchecked, so they may be used only after open().
class StoreScreen : public testing_support::TestWorld {
protected:
    void SetUp() override {
        content::registerFightUIResources(world());
        wallet_ = make("Wallet")->addComponent<StoreManager>();
        frames(1);
    }
    StoreUIController& open(bool withMenu = false) {
        if (withMenu) switcher_ = make("Menu")->addComponent<FakeSwitcher>();
        eng::GameObject* canvas = make("Canvas");
        canvas->addComponent<eng::RectTransform>()->stretchToFill();
        canvas->addComponent<eng::Canvas>();
        {
            // The inner block ends the batch once the screen is built and before the frame below
            // runs.
            eng::World::BuildBatch batch(world());
            store_ = &content::buildStoreScreen(world(), *canvas, {});
        }
        canvas_ = canvas;
        frames(1);
        return *store_;
    }
    int popups() const {
        int n = 0;
        // Only direct children of the canvas with exactly this name count. Each comparison adds 0
        // or 1, so two windows placed by mistake would show up as 2.
        for (eng::Transform* t : canvas_->transform().children()) n += t->gameObject().name() == "NotEnoughCashUI";
        return n;
    }
    // activeSelf looks at the sub-screen's own switch, so the answer does not depend on whether
    // the store around it is hidden.
    bool shown(int sub) const { return store_->storeScreens[static_cast<size_t>(sub)]->activeSelf(); }

    StoreManager* wallet_ = nullptr;
    StoreUIController* store_ = nullptr;
    FakeSwitcher* switcher_ = nullptr;
    eng::GameObject* canvas_ = nullptr;
};

TEST_F(StoreScreen, TheFirstMediOfferWithExactlyItsPriceLeavesNoCashAndOneMorePack) {
    wallet_->addCash(200);
    StoreUIController& store = open();
    store.MediPackClicked(0);
    store.MediPackBuyClicked();
    EXPECT_EQ(wallet_->GetTotalCashCount(), 0);
    EXPECT_EQ(wallet_->GetMediPackCount(), 1);
    EXPECT_EQ(popups(), 0);
    EXPECT_EQ(store.mediPackTotalCount->text, "1");

    // The same offer at a balance of 0: cash and packs stay as they were and one window is placed.
    store.MediPackBuyClicked();  // now short of cash
    EXPECT_EQ(wallet_->GetTotalCashCount(), 0);
    EXPECT_EQ(wallet_->GetMediPackCount(), 1);
    EXPECT_EQ(popups(), 1);
}

// A coin shortfall shows the store's coins page, not the cash window (whose video pays cash).
TEST_F(StoreScreen, AMissileOfferBeyondTheCoinsShowsTheCoinsPageAndChangesNothing) {
    // One coin below the price of 500 used below, the closest possible shortfall.
    wallet_->addCoins(499);
    StoreUIController& store = open();
    store.MainScreenitemClicked(StoreUIController::MissileScreen);
    // The click on a missile offer is itself the purchase, unlike the medi packs, where choosing
    // and buying are two calls.
    store.MissilePackClicked(1);  // 3 missiles for 500
    EXPECT_EQ(popups(), 0);
    EXPECT_TRUE(shown(StoreUIController::CoinsShortScreen));
    EXPECT_FALSE(shown(StoreUIController::MissileScreen));
    EXPECT_EQ(wallet_->GetTotalCoinsCount(), 499);
    EXPECT_EQ(wallet_->GetMissileCount(), 0);
    store.BackClicked();  // the page's OK
    // Back from the coins page leads to the counter, not to the missile page where the shortfall
    // arose.
    EXPECT_TRUE(shown(StoreUIController::CounterScreen));

    // The coins the refused purchase left alone are still spendable: 499 - 100 = 399.
    store.AirStrikePackClicked(0);  // 1 for 100
    EXPECT_EQ(wallet_->GetTotalCoinsCount(), 399);
    EXPECT_EQ(wallet_->GetAirStrikeCount(), 1);
    EXPECT_EQ(store.airStrikePackTotalCount->text, "1");
    EXPECT_EQ(popups(), 0);
}

TEST_F(StoreScreen, MediArrowsWrapAtBothEndsAndArmourArrowsCycleOverTheFirstThreePacks) {
    StoreUIController& store = open();
    // The index starts at 0, so left wraps to 2, the last of three offers, whose price is 800.
    // Right from 2 wraps to 0 again.
    store.MediPackLeftClicked();
    EXPECT_EQ(store.mediPackIndex, 2);
    EXPECT_EQ(store.mediPackSingleCost->text, "800");
    store.MediPackRightClicked();
    EXPECT_EQ(store.mediPackIndex, 0);
    EXPECT_TRUE(store.mediItemsBig[0]->activeSelf());
    EXPECT_FALSE(store.mediItemsBig[2]->activeSelf());

    store.ArmourPackClicked(2);
    // Right from pack 2 goes to 0 and left from 0 goes back to 2, so the arrows do not reach a
    // pack with index 3.
    store.ArmourRightClicked();
    EXPECT_EQ(store.armourPackIndex, 0);
    store.ArmourPackLeftClicked();
    EXPECT_EQ(store.armourPackIndex, 2);
}

TEST_F(StoreScreen, ArmourEquipButtonBuysWearsSwitchesAndIgnoresTheWornPack) {
    // Enough for exactly two purchases, 400 for pack 1 and 200 for pack 0, so that the third pack
    // finds the wallet empty.
    wallet_->addCash(600);
    StoreUIController& store = open();
    store.ArmourPackClicked(1);
    EXPECT_EQ(store.armourEquipBtnNew.label->text, "BUY");
    store.BuyChosenArmour();  // 400 cash: bought and worn
    EXPECT_EQ(wallet_->GetTotalCashCount(), 200);
    EXPECT_TRUE(wallet_->isArmourPurchased(1));
    EXPECT_EQ(wallet_->GetSelectedArmour(), 1);
    EXPECT_EQ(store.armourEquipBtnNew.label->text, "WORN");

    store.BuyChosenArmour();  // the worn pack: nothing happens
    EXPECT_EQ(wallet_->GetTotalCashCount(), 200);

    store.ArmourPackClicked(0);
    store.BuyChosenArmour();  // 200 cash: bought, worn instead of pack 1
    EXPECT_EQ(wallet_->GetTotalCashCount(), 0);
    EXPECT_EQ(wallet_->GetSelectedArmour(), 0);
    // armourEquipBtns holds one button per pack, while armourEquipBtnNew follows the chosen pack.
    // Pack 1 is not chosen here, yet its own button must change from worn to wearable.
    EXPECT_EQ(store.armourEquipBtns[1].label->text, "WEAR");

    store.ArmourPackClicked(1);
    EXPECT_EQ(store.armourEquipBtnNew.label->text, "WEAR");
    store.BuyChosenArmour();  // owned: worn again without a charge
    EXPECT_EQ(wallet_->GetSelectedArmour(), 1);
    EXPECT_EQ(wallet_->GetTotalCashCount(), 0);
    EXPECT_EQ(store.armourEquipBtns[0].label->text, "WEAR");

    store.ArmourPackClicked(2);
    // A failed purchase must not take off the armour already worn, so pack 1 stays selected.
    store.BuyChosenArmour();  // 600 cash short
    EXPECT_FALSE(wallet_->isArmourPurchased(2));
    EXPECT_EQ(wallet_->GetSelectedArmour(), 1);
    EXPECT_EQ(popups(), 1);
}

// In the store's own scene (no menu switcher) the back key is the store's.
TEST_F(StoreScreen, BackOnTheInfoPageReturnsWhereItWasAndOnArmourClosesTheStoreToMenuScreenZero) {
    StoreUIController& store = open();
    store.MainScreenitemClicked(StoreUIController::MissileScreen);
    // The info page has to remember the screen it was opened from, which is the missile page here.
    store.MainScreenitemClicked(StoreUIController::InfoScreen);
    EXPECT_TRUE(shown(StoreUIController::InfoScreen));
    eng::Input::of(world()).scripted().tap(eng::KeyCode::Escape);
    // The scripted key press is handled by the store's own update, so frames must pass before its
    // effect can be checked.
    frames(2);
    EXPECT_FALSE(shown(StoreUIController::InfoScreen));
    EXPECT_TRUE(shown(StoreUIController::MissileScreen));
    EXPECT_EQ(store.storeScreenId, StoreUIController::MissileScreen);

    // The switcher appears only after the store has started, so the store must look for it at the
    // time of going back and not keep an answer from its start.
    switcher_ = make("Menu")->addComponent<FakeSwitcher>();
    store.MainScreenitemClicked(StoreUIController::ArmourScreen);
    store.BackClicked();
    EXPECT_EQ(switcher_->asked, std::vector<int>{0});
}

TEST_F(StoreScreen, BackOverAPausedFightHidesTheStoreAndResumesTheFight) {
    StoreUIController& store = open();
    store.isGamePlay = true;
    // Opening over a fight stops the clock. checkForTimescale marks that the store did so, and
    // ContinuePressed must both restore the scale to 1 and clear the mark.
    store.openOverFight(StoreUIController::MediScreen);
    EXPECT_EQ(world().time().timeScale(), 0.0f);
    EXPECT_TRUE(store.checkForTimescale);
    store.ContinuePressed();
    EXPECT_EQ(world().time().timeScale(), 1.0f);
    EXPECT_FALSE(store.checkForTimescale);
    EXPECT_FALSE(store.gameObject().activeInHierarchy());
    // Hiding the store also resets its screen id, so the medi page is not left behind as the
    // current screen.
    EXPECT_EQ(store.storeScreenId, StoreUIController::ReopenScreen);
}

}  // namespace
