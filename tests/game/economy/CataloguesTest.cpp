// The characters and weapons catalogues: first-run ownership and levels, stat levels that stop
// at the last one, the rounding the game's whole numbers use, and the shipped catalogues.
#include "content/economy/Catalogues.h"
#include "content/fighters/PlayerFighter.h"
#include "game/core/GameController.h"
#include "game/economy/WeaponManagerStore.h"
#include "game/economy/ZRCharacterManager.h"
#include "support/TestWorld.h"

using namespace yb;

namespace {

class Catalogues : public testing_support::TestWorld {
protected:
    // Preferences a test wants the managers to find must be written before this call, because
    // stored ownership and levels are taken up while the catalogues start during the frame it
    // runs.
    void place() {
        content::placeEconomyCatalogues(world());
        frames(1);
    }
    ZRCharacterManager& characters() { return *GameController::Instance(world()).zrCharacterManager; }
    WeaponManagerStore& guns() { return *GameController::Instance(world()).weaponManager; }
    eng::PlayerPrefs& prefs() { return world().prefs(); }
};

TEST_F(Catalogues, FirstRunOwnsOnlyTheFirstCharacterAndGunWithEveryStatAtLevelZero) {
    place();
    // The tests in this group address characters and guns by fixed ids, so the catalogues need at
    // least this many entries.
    ASSERT_GE(characters().count(), 3);
    ASSERT_GE(guns().count(), 4);
    for (int32_t i = 0; i < characters().count(); ++i) {
        EXPECT_EQ(characters().GetIsCharacterUnlocked(i), i == 0) << i;
        for (const auto& stat : characters().GetCharacterModelWithId(i)->upgradeItems) EXPECT_EQ(stat.purchasedIndex, 0);
    }
    for (int32_t i = 0; i < guns().count(); ++i) {
        EXPECT_EQ(guns().GetIsGunUnlocked(i), i == 0) << i;
        for (const auto& stat : guns().GetGunModelWithId(i)->upgradeItems) EXPECT_EQ(stat.purchasedIndex, 0);
    }
    // The default -5 is never stored, so reading 0 proves that the first run wrote the key instead
    // of leaving it absent.
    EXPECT_EQ(prefs().getInt("CharacterUnlocked1", -5), 0);
    EXPECT_EQ(prefs().getInt("GunUnlocked0", -5), 1);
    EXPECT_EQ(prefs().getInt("Gun1Damage", -5), 0);
    // The first run unlocks a character but selects none, so code that reads selectedCharacter
    // must be ready for null.
    EXPECT_FALSE(prefs().hasKey("SelectedCharacter"));
    EXPECT_EQ(characters().selectedCharacter, nullptr);
}

TEST_F(Catalogues, StoredOwnershipAndLevelsSurviveARestartAndASecondCopyLeaves) {
    prefs().setInt("CharacterUnlocked2", 1);
    prefs().setInt("Character1Damage", 3);
    prefs().setInt("Gun2ClipSize", 99);  // beyond the catalogue: kept at its last level
    place();
    EXPECT_TRUE(characters().GetIsCharacterUnlocked(2));
    CharacterModel* striker = characters().GetCharacterModelWithId(1);
    EXPECT_EQ(striker->GetUpgradeItemById(CharacterModel::DamageStat)->purchasedIndex, 3);
    // Level 3 is the index into values, so the fourth entry becomes the character's damage.
    EXPECT_FLOAT_EQ(striker->damage, striker->upgradeItems[1].values[3]);
    EXPECT_EQ(guns().GetGunModelWithId(2)->GetClipSizeItem()->purchasedIndex, guns().GetGunModelWithId(2)->GetClipSizeItem()->lastLevel());

    ZRCharacterManager* first = &characters();
    // A second manager must give way to the first within a frame, and the controller must go on
    // pointing at the first one.
    world().createObject("Copy")->addComponent<ZRCharacterManager>();
    frames(1);
    EXPECT_EQ(&characters(), first);
    EXPECT_EQ(world().findObjectsOfType<ZRCharacterManager>().size(), 1u);
}

TEST_F(Catalogues, AStatStopsAtItsLastLevelAndStoresItAgain) {
    UpgradeItem single;
    single.name = "Zoom";
    single.values = {4.0f};
    single.cost = {0};
    // The id becomes part of the preference key: "Gun", then 7, then the stat's name "Zoom".
    // Renaming a stat would therefore lose its stored level.
    single.initializeItem(prefs(), 7);
    EXPECT_TRUE(single.atLastLevel());
    // With one value, level 0 is already the last. The call leaves the index alone but still
    // writes it, as the next check of the key shows.
    single.incrementPurchasedIndex(prefs(), 7);
    EXPECT_EQ(single.purchasedIndex, 0);
    EXPECT_EQ(prefs().getInt("Gun7Zoom", -1), 0);

    UpgradeItemCharacter health;
    health.name = "Health";
    health.values = {10, 20, 30};
    health.cost = {0, 5, 9};
    // Three values allow two steps, 0 to 1 to 2, and the other two calls change nothing.
    for (int i = 0; i < 4; ++i) health.incrementPurchasedIndex(prefs(), 1);
    EXPECT_EQ(health.purchasedIndex, 2);
    EXPECT_EQ(prefs().getInt("Character1Health", -1), 2);
    // At the last level a cost of 0 means that there is no next level, not that one is free.
    EXPECT_EQ(health.nextLevelCost(), 0);
}

TEST(StatRounding, HalvesGoToTheEvenNeighbourWithinSixteenBits) {
    // 70000 is held at 32767, the largest 16-bit value. Wrapping around would have given 4464.
    const std::pair<float, int> cases[] = {{12.5f, 12}, {13.5f, 14}, {12.4f, 12}, {-2.5f, -2}, {70000.0f, 32767}};
    for (auto [in, out] : cases) EXPECT_EQ(roundToShort(in), out) << in;
}

TEST_F(Catalogues, AGunTakesWholeNumbersForAllButItsFireRateAndNeedsSixStats) {
    GunModel gun;
    gun.id = 3;
    for (int i = 0; i < 6; ++i) {
        UpgradeItem s;
        s.name = "S" + std::to_string(i);
        s.id = i;
        // Both values are halves, so rounding shows: 2.5 becomes 2 and 3.5 becomes 4. Only the
        // fire rate keeps its 2.5.
        s.values = {2.5f, 3.5f};
        s.cost = {0, 10};
        gun.upgradeItems.push_back(s);
    }
    ASSERT_TRUE(gun.initializeGun(prefs()));
    EXPECT_EQ(gun.clipSize, 2);
    EXPECT_FLOAT_EQ(gun.damage, 2.0f);
    EXPECT_FLOAT_EQ(gun.fireRate, 2.5f);
    // The stat at index 1 is the damage whatever its name, so this writes "Gun3S1". The order of
    // upgradeItems therefore carries meaning.
    gun.upgradeDamage(prefs());
    EXPECT_FLOAT_EQ(gun.damage, 4.0f);
    EXPECT_EQ(prefs().getInt("Gun3S1", -1), 1);

    gun.upgradeItems.pop_back();
    EXPECT_FALSE(gun.initializeGun(prefs()));
}

TEST_F(Catalogues, ShippedCataloguesHaveFreeFirstEntriesAndRisingPricesOfEnoughLevels) {
    // The templates have to be registered first, because each character's template name is looked
    // up below.
    content::registerPlayerTemplates(world());
    place();
    // Every price must be higher than the one before, so two equal prices fail as well. Each level
    // needs its own price, and the first level costs nothing.
    const auto rising = [](const UpgradeStat& s) {
        for (size_t i = 1; i < s.cost.size(); ++i)
            if (s.cost[i] <= s.cost[i - 1]) return false;
        return s.cost.size() == s.values.size() && s.cost[0] == 0;
    };
    EXPECT_EQ(characters().GetCharacterModelWithId(0)->characterCost, 0);
    EXPECT_EQ(guns().GetGunModelWithId(0)->weaponCost, 0);
    for (const CharacterModel& c : characters().characterModels) {
        ASSERT_GE(c.upgradeItems.size(), 2u) << c.name;
        EXPECT_EQ(c.upgradeItems[0].name, "Health");
        EXPECT_EQ(c.upgradeItems[1].name, "Damage");
        for (const auto& s : c.upgradeItems) {
            EXPECT_GE(s.values.size(), 5u) << c.name << " " << s.name;
            EXPECT_TRUE(rising(s)) << c.name << " " << s.name;
        }
        EXPECT_TRUE(world().resources().hasTemplate(c.characterTemplate.name)) << c.name;
        EXPECT_FALSE(c.PlayerHUDPortrait.empty()) << c.name;
    }
    for (const GunModel& g : guns().gunModels) {
        ASSERT_EQ(g.upgradeItems.size(), GunModel::StatCount) << g.name;
        for (const auto& s : g.upgradeItems) EXPECT_TRUE(rising(s)) << g.name << " " << s.name;
    }
}

}  // namespace
