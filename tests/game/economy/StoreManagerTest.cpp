// The wallet: first-run defaults, the two clamping rules, armour keys and registration.
#include "game/core/GameController.h"
#include "game/economy/StoreManager.h"
#include "support/TestWorld.h"

using namespace yb;

namespace {

// The wallet is not made in a SetUp but on the first call of wallet(), so a test can write stored
// values before any StoreManager exists. Checks go either through the wallet's getters or straight
// to the prefs beneath it.
class StoreWallet : public testing_support::TestWorld {
protected:
    // The first call creates the wallet and runs one frame. Later calls return the same object
    // without advancing the world.
    StoreManager& wallet() {
        if (!wallet_) {
            wallet_ = make("Wallet")->addComponent<StoreManager>();
            frames(1);
        }
        return *wallet_;
    }
    eng::PlayerPrefs& prefs() { return world().prefs(); }
    StoreManager* wallet_ = nullptr;
};

TEST_F(StoreWallet, FirstRunReadsZeroEverywhereAndNoArmour) {
    auto& w = wallet();
    EXPECT_EQ(w.GetTotalCoinsCount(), 0);
    EXPECT_EQ(w.GetTotalCashCount(), 0);
    EXPECT_EQ(w.GetTotalXPCount(), 0);
    EXPECT_EQ(w.GetTotalSpins(), 0);
    EXPECT_EQ(w.GetMediPackCount() + w.GetMissileCount() + w.GetAirStrikeCount() + w.GetGernadesCount(), 0);
    // No armour is -1 because 0 is a valid pack index.
    EXPECT_EQ(w.GetSelectedArmour(), -1);
    for (int id = 0; id < 4; ++id) EXPECT_FALSE(w.isArmourPurchased(id));
    EXPECT_EQ(w.mediPackCoinPrice, (std::vector<int32_t>{200, 500, 800}));
    EXPECT_EQ(w.armourPackItemCount, (std::vector<int32_t>{120, 140, 160, 200}));
}

// One row of the charge table: the balance stored under key before the wallet exists, the amount
// charged and the raw stored value afterwards. Spin rows carry a charge of 1 only for the reader,
// since consumeSpin takes no amount.
struct ChargeCase {
    const char* key;
    int32_t stored;
    int32_t charge;
    int32_t expected;
};

class StoreCharges : public StoreWallet, public ::testing::WithParamInterface<ChargeCase> {};

// Coin and cash charges count a negative balance as 0 but do not clamp the result; the spin
// charge clamps the result instead.
TEST_P(StoreCharges, ClampAsDocumented) {
    const auto& c = GetParam();
    // Stored before wallet() is called, so the balance is already there when the wallet starts, as
    // it would be on a later run.
    prefs().setInt(c.key, c.stored);
    auto& w = wallet();
    // As a std::string the key is compared by its characters in the chain below, not by address.
    std::string key = c.key;
    if (key == StoreManager::CoinsKey) w.consumeCoins(c.charge);
    else if (key == StoreManager::CashKey) w.consumeCash(c.charge);
    else if (key == StoreManager::SpinsKey) w.consumeSpin();
    EXPECT_EQ(prefs().getInt(c.key), c.expected);
}

// With -10 stored, a charge of 50 starts from 0 and gives -50, not -60. With 30 stored it gives
// -20, which is kept. A spin taken from 0 would give -1 and is stored as 0.
INSTANTIATE_TEST_SUITE_P(StoreWallet, StoreCharges,
                         ::testing::Values(ChargeCase{"TotalCoins", -10, 50, -50}, ChargeCase{"TotalCoins", 30, 50, -20},
                                           ChargeCase{"TotalCash", 600, 500, 100}, ChargeCase{"TotalCash", -5, 10, -10},
                                           ChargeCase{"TotalSpins", 0, 1, 0}, ChargeCase{"TotalSpins", 3, 1, 2}));

TEST_F(StoreWallet, AddsGoStraightToTheStoreWithoutValidation) {
    auto& w = wallet();
    w.addCash(20);
    // A negative amount is accepted and subtracts: 20 - 5 leaves the 15 checked below.
    w.addCash(-5);
    w.addXP(50);
    w.addCoins(7);
    w.addSpins(2);
    w.GiveMediPack(3);
    w.GiveMissile(1);
    w.GiveAirStrike(5);
    w.GiveGernades(2);
    EXPECT_EQ(prefs().getInt("TotalCash"), 15);
    EXPECT_EQ(prefs().getInt("TotalXP"), 50);
    EXPECT_EQ(prefs().getInt("TotalCoins"), 7);
    EXPECT_EQ(prefs().getInt("TotalSpins"), 2);
    EXPECT_EQ(prefs().getInt("MedicPackCount"), 3);
    EXPECT_EQ(prefs().getInt("MissilesCount"), 1);
    EXPECT_EQ(prefs().getInt("AirStrikeCount"), 5);
    EXPECT_EQ(prefs().getInt("Gernades"), 2);
    // Nothing is cached: a value written behind the wallet's back is what it reads.
    prefs().setInt("TotalCash", 999);
    EXPECT_EQ(w.GetTotalCashCount(), 999);
}

TEST_F(StoreWallet, ArmourKeysCarryThePackIndex) {
    auto& w = wallet();
    w.setArmourPurchased(2);
    EXPECT_EQ(prefs().getInt("PurchaseArmour2"), 1);
    EXPECT_TRUE(w.isArmourPurchased(2));
    EXPECT_FALSE(w.isArmourPurchased(3));
    // Consuming a pack takes its ownership away again, so isArmourPurchased goes back to false.
    w.consumeArmour(2);
    EXPECT_FALSE(w.isArmourPurchased(2));
    w.SetSelectedArmour(1);
    EXPECT_EQ(prefs().getInt("SelectedArmour"), 1);
    w.SetSelectedArmourNone();
    EXPECT_EQ(w.GetSelectedArmour(), -1);
}

TEST_F(StoreWallet, SecondWalletInALaterSceneRemovesItself) {
    auto& first = wallet();
    EXPECT_TRUE(StoreManager::isCreated(world()));
    EXPECT_EQ(GameController::Instance(world()).storeManager.get(), &first);
    // The later scene creates a wallet of its own, as happens when a scene that contains one is
    // loaded while the first wallet lives on.
    world().scenes().registerScene("Later", [](eng::World& w) { w.createObject("Wallet")->addComponent<StoreManager>(); });
    world().scenes().loadScene("Later");
    // The frames give the scene load and the second wallet's removal time to take effect before
    // the wallets are counted.
    frames(2);
    EXPECT_EQ(world().findObjectsOfType<StoreManager>().size(), 1u);
    // The count alone would also pass if the newcomer had replaced the first wallet. The pointer
    // shows that the original is still the registered one.
    EXPECT_EQ(GameController::Instance(world()).storeManager.get(), &first);
    EXPECT_TRUE(first.gameObject().survivesSceneChange());
}

}  // namespace
