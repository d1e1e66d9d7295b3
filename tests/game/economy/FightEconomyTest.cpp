// The economy inside a real fight: the chosen character's damage and health levels, the worn
// armour, and each consumable's effect with its stock going down once per use.
#include "content/Scenes.h"
#include "content/fighters/PlayerFighter.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/Timeline.h"
#include "game/economy/StoreManager.h"
#include "game/economy/ZRCharacterManager.h"
#include "game/fighting/enemies/EnemyAI.h"
#include "game/fighting/enemies/EnemyManager.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/player/PlayerCombat.h"
#include "game/level/GameSceneController.h"
#include "game/ui/FightConsumables.h"
#include "game/ui/StoreUIController.h"
#include "UiScript.h"
#include "game/fighting/screens/UIManager.h"
#include "game/ui/StoreUIController.h"
#include "support/FightWorld.h"

using namespace yb;

namespace {

class FightEconomy : public testing_support::FightWorld {
protected:
    // Mission 1 level 1 until the count-down has started it.
    void fight() {
        // Anything that should shape the fighter, such as choose(), has to be done before this
        // loads the fight.
        loadFight();
        // A failed ASSERT leaves only this helper, not the test that called it, and it compiles
        // only in a function that returns void.
        ASSERT_TRUE(runUntilFightStarts());
        // With their AI off, the enemies active now do not act on their own, so the health and
        // position checks see only what the test does.
        for (const eng::Ref<EnemyAI>& e : EnemyManager::of(world()).getActiveEnemies()) e->enableAI = false;
    }
    // A catalogue of one character with these damage and health levels, chosen at `level`.
    void choose(std::vector<float> damage, std::vector<float> health, int level) {
        auto* catalogue = make("Characters")->addComponent<ZRCharacterManager>();
        CharacterModel c;
        c.name = "Tester";
        c.characterTemplate = {"Player"};
        // The ids follow the order in the list, health at 0 and damage at 1, which is also the
        // order the shipped characters use.
        for (auto [i, name, values] : {std::tuple{0, "Health", health}, std::tuple{1, "Damage", damage}}) {
            UpgradeItemCharacter s;
            s.id = i;
            s.name = name;
            s.values = values;
            s.cost.assign(values.size(), 0);
            s.purchasedIndex = level;
            c.upgradeItems.push_back(s);
        }
        catalogue->characterModels.push_back(c);
        frames(1);
        // The pointer goes into the vector itself, so it is taken only after the model was added.
        // Another push_back could move the models and leave it dangling.
        catalogue->selectedCharacter = &catalogue->characterModels[0];
    }
    eng::GameObject* player() { return scene()->playerObj.get(); }
    StoreManager& wallet() { return *GameController::Instance(world()).storeManager; }
    FightConsumables& consumables() { return *world().findObjectOfType<FightConsumables>(); }
    // The order is that of getActiveEnemies, and the raw pointers are good only while those
    // enemies exist.
    std::vector<HealthSystem*> enemyHealth() {
        std::vector<HealthSystem*> out;
        for (const eng::Ref<EnemyAI>& e : EnemyManager::of(world()).getActiveEnemies()) out.push_back(e->getComponent<HealthSystem>());
        return out;
    }
    bool timelineHas(std::string_view fragment) {
        for (const std::string& line : Timeline::of(world()).lines())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
};

TEST_F(FightEconomy, ADamageLevelOfTwelveAndAHalfAddsTwelveAndThirteenAndAHalfAddsFourteen) {
    // The spec is copied out by value, so it stays usable after resetWorld has thrown away the
    // world it was loaded from.
    const content::PlayerFighterSpec base = content::loadPlayerFighters(world()).front();
    for (auto [value, added] : {std::pair{12.5f, 12}, std::pair{13.5f, 14}}) {
        // Each value gets a fresh world, because a catalogue left from the first round would still
        // be there in the second. The scenes then have to be registered again.
        resetWorld();
        content::registerScenes(world());
        choose({value}, {55.0f}, 0);
        fight();
        const PlayerCombat* combat = player()->getComponent<PlayerCombat>();
        // Equal sizes are asserted first, since the loop below indexes both lists with the same
        // counter.
        ASSERT_EQ(combat->PunchCombo.size(), base.punches.size());
        for (size_t i = 0; i < base.punches.size(); ++i) EXPECT_EQ(combat->PunchCombo[i].damage, base.punches[i].damage.damage + added);
        for (size_t i = 0; i < base.kicks.size(); ++i) EXPECT_EQ(combat->KickCombo[i].damage, base.kicks[i].damage.damage + added);
        // The combos add the level to each attack's own damage, but the jump and ground attacks
        // take the level alone: 12 for 12.5 and 14 for 13.5.
        EXPECT_EQ(combat->JumpKickData.damage, added);
        EXPECT_EQ(combat->GroundPunchData.damage, added);
        EXPECT_EQ(combat->GroundKickData.damage, added);
        EXPECT_EQ(player()->getComponent<HealthSystem>()->MaxHp, 55);
        EXPECT_TRUE(timelineHas("player fights as Tester: health 55, combos +" + std::to_string(added)));
    }
}

TEST_F(FightEconomy, WithoutAChosenCharacterTheFighterKeepsItsOwnAttacks) {
    const content::PlayerFighterSpec base = content::loadPlayerFighters(world()).front();
    fight();
    // The missing choice is reported in the log and the fight still starts with the fighter's own
    // numbers.
    EXPECT_TRUE(logged("Player meta is null , returning back"));
    EXPECT_EQ(player()->getComponent<PlayerCombat>()->JumpKickData.damage, base.jumpKick.damage.damage);
    EXPECT_EQ(player()->getComponent<HealthSystem>()->MaxHp, base.hp);
}

TEST_F(FightEconomy, AMediPackRestoresHalfOfTheHealthAndIsSpentOnceAndNeverBelowZero) {
    fight();
    wallet().GiveMediPack(1);
    HealthSystem* health = player()->getComponent<HealthSystem>();
    consumables().UseMediPack();  // full health: kept
    EXPECT_EQ(wallet().GetMediPackCount(), 1);
    // This leaves 2 health points, far enough below the maximum for the pack to show its full
    // effect.
    health->SubstractHealth(health->MaxHp - 2);
    // This use goes through the key binding and the others call the method directly, so both ways
    // in are covered.
    eng::Input::of(world()).scripted().tap(eng::KeyCode::Alpha1);
    frames(2);
    // Half is rounded up: a maximum of 55 would give back 28, which makes 30 with the 2 that were
    // left.
    EXPECT_EQ(health->CurrentHp, 2 + (health->MaxHp + 1) / 2);
    EXPECT_EQ(wallet().GetMediPackCount(), 0);
    EXPECT_EQ(consumables().mediPackCount->text, "x0");
    // With no pack left, the stock must not go below zero and no health may be given.
    consumables().UseMediPack();
    EXPECT_EQ(wallet().GetMediPackCount(), 0);
    EXPECT_EQ(health->CurrentHp, 2 + (health->MaxHp + 1) / 2);
}

TEST_F(FightEconomy, AMissileStrikesOnlyTheNearestEnemyAndAnAirStrikeTheWholeWave) {
    fight();
    wallet().GiveMissile(1);
    wallet().GiveAirStrike(1);
    std::vector<HealthSystem*> enemies = enemyHealth();
    ASSERT_GE(enemies.size(), 2u);
    const eng::Vec3 at = player()->transform().position();
    // The two distances, 1.5 and 6, leave no doubt which enemy is the nearest, whatever places the
    // wave started in.
    enemies[0]->transform().setPosition(at + eng::Vec3(-1.5f, 0, 0));
    enemies[1]->transform().setPosition(at + eng::Vec3(-6.0f, 0, 0));
    std::vector<int32_t> before;
    for (HealthSystem* h : enemies) before.push_back(h->CurrentHp);

    consumables().UseMissile();
    // Damage beyond the remaining health stops at 0, so the expected value is held there too.
    EXPECT_EQ(enemies[0]->CurrentHp, std::max(before[0] - FightConsumables::MissileDamage, 0));
    EXPECT_EQ(enemies[1]->CurrentHp, before[1]);
    EXPECT_EQ(wallet().GetMissileCount(), 0);
    consumables().UseMissile();  // none left: no strike, the store opens over the paused fight
    EXPECT_EQ(enemies[1]->CurrentHp, before[1]);
    EXPECT_EQ(world().time().timeScale(), 0.0f);
    StoreUIController* store = consumables().store.get();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->storeScreenId, StoreUIController::MissileScreen);
    // Leaving the store sets the time scale back to 1. Without that the frames below would run in
    // a paused fight.
    store->BackClicked();
    EXPECT_EQ(world().time().timeScale(), 1.0f);

    frames(30);
    consumables().UseAirStrike();
    // This enemy still had its full earlier health after both missile calls, so the drop comes
    // from the air strike alone.
    EXPECT_EQ(enemies[1]->CurrentHp, std::max(before[1] - FightConsumables::AirStrikeDamage, 0));
    EXPECT_EQ(wallet().GetAirStrikeCount(), 0);
    EXPECT_TRUE(timelineHas("missile fired, 0 left"));
    EXPECT_TRUE(timelineHas("air strike hits"));
}

TEST_F(FightEconomy, WornArmourTakesTheLargerHalfOfEachHitUntilItIsWornThrough) {
    fight();
    wallet().setArmourPurchased(0);
    wallet().SetSelectedArmour(0);
    // The points are written after the purchase and the selection, so the 4 stands whatever those
    // two calls store.
    world().prefs().setInt("ArmourPoints0", 4);
    PlayerCombat* combat = player()->getComponent<PlayerCombat>();
    HealthSystem* health = player()->getComponent<HealthSystem>();
    const int32_t full = health->CurrentHp;
    EnemyAI* enemy = EnemyManager::of(world()).getActiveEnemies().front().get();
    DamageObject blow(5, &enemy->gameObject());
    combat->Hit(blow);  // armour takes 3 of 5
    EXPECT_EQ(health->CurrentHp, full - 2);
    // The larger half of 5 is 3, so 4 points go down to 1 and the health loses the other 2.
    EXPECT_EQ(wallet().GetArmourPoints(0), 1);
    frames(60);
    combat->Hit(blow);  // only 1 left to take
    // The armour would take 3 again but has only 1, so 4 go through to the health, 6 in all over
    // the two blows.
    EXPECT_EQ(health->CurrentHp, full - 2 - 4);
    EXPECT_FALSE(wallet().isArmourPurchased(0));
    // Wearing the armour out also takes it off: the purchase is undone and the selection goes back
    // to -1, meaning none.
    EXPECT_EQ(wallet().GetSelectedArmour(), -1);
    EXPECT_EQ(wallet().GetArmourPoints(0), 120);  // whole again if bought anew
    EXPECT_TRUE(timelineHas("armour takes 1, worn through"));
}

// One back key, one move: over the store opened from the fight it closes the store and resumes
// the fight without pausing it; with the store gone it pauses as usual.
TEST_F(FightEconomy, TheBackKeyOverTheFightsStoreClosesOnlyTheStore) {
    fight();
    auto run = [&](const char* text) {
        app::UiScript script = app::UiScript::fromText(text);
        // The script advances one step per frame. A script that never finishes runs out after 600
        // frames still Running, and the status check below then fails instead of hanging.
        for (int i = 0; i < 600 && script.step(world()) == app::UiScript::Status::Running; ++i) frames(1);
        EXPECT_EQ(script.status(), app::UiScript::Status::Passed) << text;
    };
    run("press SHOP\n");
    const StoreUIController* store = world().findObjectOfType<StoreUIController>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(world().time().timeScale(), 0.0f);
    // The wait gives a late second reaction to the same press time to appear before the checks.
    run("key Escape\nwait 0.5\n");
    // This search skips inactive objects, so it comes back empty even though the closed store is
    // kept for its next opening.
    EXPECT_EQ(world().findObjectOfType<StoreUIController>(), nullptr) << "the store is closed";
    EXPECT_EQ(world().time().timeScale(), 1.0f);
    EXPECT_FALSE(UIManager::find(world())->isShown("Pause Screen")) << "the same press paused the fight too";
    run("key Escape\n");
    EXPECT_TRUE(UIManager::find(world())->isShown("Pause Screen"));
}

// The fight's store is made when it is first opened, and the same one opens every later time.
TEST_F(FightEconomy, TheFightsStoreIsMadeOnItsFirstOpeningAndKeptForTheNext) {
    fight();
    // Passing true includes inactive objects, so this shows that the store does not exist yet, not
    // merely that it is hidden.
    EXPECT_EQ(world().findObjectOfType<StoreUIController>(true), nullptr) << "a fight starts without it";
    consumables().OpenShop();
    StoreUIController* first = consumables().store.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().activeInHierarchy());
    EXPECT_EQ(first->storeScreenId, StoreUIController::CounterScreen);
    // Continuing only hides the store. The object stays, so the pointer taken above remains good.
    first->ContinuePressed();
    EXPECT_FALSE(first->gameObject().activeInHierarchy());
    const size_t objects = world().objectCount();

    consumables().UseAirStrike();  // none in stock: the store opens on its air-strike page
    EXPECT_EQ(consumables().store.get(), first);
    EXPECT_EQ(first->storeScreenId, StoreUIController::AirStrikeScreen);
    EXPECT_EQ(world().findObjectsOfType<StoreUIController>(true).size(), 1u);
    // The count was taken with the store already made and closed, so an equal number means that
    // reopening created nothing at all.
    EXPECT_EQ(world().objectCount(), objects);
}

}  // namespace
