// Waves of a stage: waking, gates, advancing on deaths, and the stage won.
#include "tests/game/fighting/EnemyArena.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/fighting/waves/AreaColliderTrigger.h"
#include "game/fighting/effects/CamSlowMotionDelay.h"
#include "game/fighting/waves/EnemyWaveSystem.h"
#include "game/fighting/screens/UIManager.h"

using namespace yb;
using enemy_test::EnemyArena;

namespace {

// Builds a stage of two enemy waves in a test world and drives it by deaths, frames and player
// position, to see when a wave wakes, when a gate opens and when the win screen comes up. Each
// test calls buildStage() and lets a frame pass before it starts or clears a wave. Enemies are
// then reached through enemy() and ended through kill(), which works on their health. A wave's
// list shrinks as its enemies die, so an index refers to the list as it stands, not to the order
// of spawning.
class WaveSystem : public EnemyArena {
protected:
    // Two waves of two enemies, gates at x = -4 and x = -12, and the fight screens.
    void buildStage(int enemiesPerWave = 2) {
        // Stays open until this function returns, so wave lists, gates and screens are all filled
        // in while the batch lasts.
        eng::World::BuildBatch batch(world());
        eng::GameObject* go = make("Stage");
        waves = go->addComponent<EnemyWaveSystem>();
        for (int w = 0; w < 2; ++w) {
            EnemyWave wave;
            eng::GameObject* gate = make("Gate");
            gate->transform().setPosition({-4.0f - 8.0f * static_cast<float>(w), 1.0f, 0.0f});
            auto* box = gate->addComponent<eng::BoxCollider>();
            box->setSize({0.5f, 2.0f, 10.0f});
            // Gates start switched off; the tests expect a gate to come on when its wave becomes
            // the current one.
            gate->setActive(false);
            wave.AreaCollider = box;
            for (int i = 0; i < enemiesPerWave; ++i) {
                // Each wave stands three units beyond its gate: wave 0 at x = -7 and -8 behind the
                // gate at -4, wave 1 at -15 and -16 behind the one at -12.
                EnemyAI* ai = spawnEnemy({-7.0f - 8.0f * static_cast<float>(w) - static_cast<float>(i), 0.0f, 0.0f});
                wave.EnemyList.push_back(&ai->gameObject());
            }
            waves->EnemyWaves.push_back(wave);
        }
        eng::GameObject* ui = make("UI");
        screens = ui->addComponent<UIManager>();
        eng::GameObject* complete = make("Level Complete", ui);
        screens->addScreen("Level Complete", complete);
        eng::GameObject* faderGo = make("Fader", ui);
        screens->UI_fader = faderGo->addComponent<UIFader>();
        screens->UI_fader->img = faderGo->addComponent<eng::Image>();
        eng::GameObject* cam = make("Main Camera");
        cam->addComponent<eng::Camera>();
        cam->addComponent<CamSlowMotionDelay>();
    }
    // Index 0 after a death is the enemy that used to be second. Nothing checks the range, so a
    // test must know how many are left.
    eng::GameObject* enemy(int wave, int i) const { return waves->EnemyWaves[wave].EnemyList[i].get(); }
    // One blow has to be lethal and the wave list has to be updated within the call, because tests
    // read currentWave straight afterwards without a frame between.
    void kill(eng::GameObject* e) { e->getComponent<HealthSystem>()->SubstractHealth(1000); }
    bool levelCompleteShown() const { return screens->isShown("Level Complete"); }

    EnemyWaveSystem* waves = nullptr;
    UIManager* screens = nullptr;
};

// A wave larger than MaxAttackers wakes whole: the others wait at a distance and the wave can
// still be cleared.
TEST_F(WaveSystem, TheWholeFirstWaveWakesButOnlyMaxAttackersEngageAndItsGateHoldsThePlayer) {
    buildStage(3);
    // Makes the wave twice the size of MaxAttackers, 4 against 2, so waking only the attackers
    // would be counted as 2.
    waves->EnemyWaves[0].EnemyList.push_back(&spawnEnemy({-9.0f, 0.0f, 0.0f})->gameObject());
    waves->MaxAttackers = 2;
    frames(1);
    // Puts one enemy back to sleep, so the count of 4 below proves that StartNewWave() wakes it
    // and not that it was awake already.
    waves->EnemyWaves[0].EnemyList[3]->setActive(false);
    waves->StartNewWave();
    int awake = 0;
    for (auto& e : waves->EnemyWaves[0].EnemyList) awake += e->activeSelf() ? 1 : 0;
    EXPECT_EQ(awake, 4);
    seconds(0.3f);
    int engaged = 0;
    for (auto& e : waves->EnemyWaves[0].EnemyList)
        engaged += e->getComponent<EnemyAI>()->enemyTactic == ENEMYTACTIC::ENGAGE ? 1 : 0;
    EXPECT_EQ(engaged, 2);
    EXPECT_FALSE(enemy(1, 0)->activeSelf());
    EXPECT_TRUE(waves->EnemyWaves[0].AreaCollider->gameObject().activeSelf());
    // A collider that is not a trigger is the closed state of a gate; clearing the wave turns the
    // flag to true.
    EXPECT_FALSE(waves->EnemyWaves[0].AreaCollider->isTrigger);
}

TEST_F(WaveSystem, TheGateOpensWhenTheWaveIsEmptyAndTheNextWaveWakesWhenThePlayerWalksIn) {
    buildStage();
    frames(1);
    eng::BoxCollider* gate0 = waves->EnemyWaves[0].AreaCollider.get();
    kill(enemy(0, 0));
    EXPECT_EQ(waves->currentWave, 0);
    EXPECT_FALSE(gate0->isTrigger);
    kill(enemy(0, 0));  // the first one left the list when it died
    EXPECT_EQ(waves->currentWave, 1);
    EXPECT_TRUE(gate0->isTrigger);
    // The opened gate carries this component only while it waits for the player; it is gone again
    // once he has walked in.
    EXPECT_NE(gate0->gameObject().getComponent<AreaColliderTrigger>(), nullptr);
    EXPECT_TRUE(waves->EnemyWaves[1].AreaCollider->gameObject().activeSelf());
    // Ten frames with the player still away from the gate show that opening it does not wake the
    // next wave by itself.
    frames(10);
    EXPECT_FALSE(enemy(1, 0)->activeSelf());

    // The gate is 0.5 wide around x = -4, so this puts the player in the middle of it.
    player->transform().setPosition({-4.0f, 0.0f, 0.0f});
    frames(2);
    EXPECT_TRUE(enemy(1, 0)->activeSelf());
    EXPECT_TRUE(enemy(1, 1)->activeSelf());
    EXPECT_EQ(gate0->gameObject().getComponent<AreaColliderTrigger>(), nullptr);
}

TEST_F(WaveSystem, DeathsOutsideTheCurrentWaveDoNotAdvanceIt) {
    buildStage();
    frames(1);
    // Raised by hand, without hurting anyone. Two events equal the size of wave 0, so a system
    // that merely counted deaths would advance here; the enemy has to be looked up in the current
    // wave's list.
    EnemyActions::OnUnitDestroy(world()).raise(enemy(1, 0));
    EnemyActions::OnUnitDestroy(world()).raise(enemy(1, 1));
    EXPECT_EQ(waves->currentWave, 0);
    EXPECT_EQ(waves->EnemyWaves[1].EnemyList.size(), 2u);
    EXPECT_FALSE(waves->EnemyWaves[0].AreaCollider->isTrigger);
}

TEST_F(WaveSystem, AWaveWithMissingEntriesCompletesWhenItsRealEnemiesDie) {
    eng::GameObject* gone = make("Gone");
    // The reference is kept past the object's destruction to serve as a list entry that points at
    // nothing.
    eng::Ref<eng::GameObject> stale = gone;
    world().destroy(gone);
    frames(1);
    {
        // This outer batch is still open when buildStage() returns, so the stale entry gets in
        // between the two real enemies before building ends.
        eng::World::BuildBatch batch(world());
        buildStage();
        waves->EnemyWaves[0].EnemyList.insert(waves->EnemyWaves[0].EnemyList.begin() + 1, stale);
    }
    frames(1);
    // Three entries have become two before anyone died: the dead reference was dropped, so it
    // cannot keep the wave from emptying.
    EXPECT_EQ(waves->EnemyWaves[0].EnemyList.size(), 2u);
    kill(enemy(0, 0));
    kill(enemy(0, 0));
    EXPECT_EQ(waves->currentWave, 1);
}

TEST_F(WaveSystem, AnEnemyRemovedWithoutDyingDoesNotHoldItsWaveOpen) {
    buildStage();
    frames(1);
    kill(enemy(0, 0));
    // Removed without going through its health, unlike the first enemy; the two frames give the
    // system time to notice the gap.
    world().destroy(enemy(0, 0));  // fell into a kill box
    frames(2);
    EXPECT_EQ(waves->currentWave, 1);
}

TEST_F(WaveSystem, LevelCompleteShowsThreeSecondsAfterTheLastDeath) {
    buildStage(1);
    frames(1);
    kill(enemy(0, 0));
    // Wave 1 sleeps until the player stands in gate 0, so he has to walk in before its enemy is
    // killed.
    player->transform().setPosition({-4.0f, 0.0f, 0.0f});
    frames(2);
    const float death = world().time().time();
    kill(enemy(1, 0));
    seconds(2.9f);
    EXPECT_FALSE(levelCompleteShown());
    EXPECT_TRUE(player);  // still there during the fade
    seconds(0.2f);
    EXPECT_TRUE(levelCompleteShown());
    // The two waits add up to 2.9 + 0.2 = 3.1 s, which puts the 3 s mark between the hidden check
    // and the shown one.
    EXPECT_NEAR(world().time().time() - death, 3.1f, 0.05f);
    frames(1);
    EXPECT_EQ(world().findWithTag("Player"), nullptr);
    EXPECT_GT(screens->UI_fader->img->color.a, 0.9f);  // covered: the screen fades in over 1 s
    // Longer than the 1 s fade, after which the image must be disabled as well as fully
    // transparent.
    seconds(1.2f);
    EXPECT_FLOAT_EQ(screens->UI_fader->img->color.a, 0.0f);
    EXPECT_FALSE(screens->UI_fader->img->enabled());
}

TEST_F(WaveSystem, LevelCompleteWaitsForTheSlowMotionWhenItIsOn) {
    buildStage(1);
    waves->activateSlowMotionOnLastHit = true;
    waves->effectDuration = 1.5f;
    frames(1);
    kill(enemy(0, 0));
    player->transform().setPosition({-4.0f, 0.0f, 0.0f});
    frames(2);
    const float death = world().time().time();
    kill(enemy(1, 0));
    EXPECT_FLOAT_EQ(world().time().timeScale(), 0.2f);
    while (!levelCompleteShown() && world().time().time() - death < 10.0f) frames(1);
    // The usual 3 s plus the effectDuration of 1.5 s, measured on the world's clock.
    EXPECT_NEAR(world().time().time() - death, 4.5f, 0.05f);
}

}  // namespace
