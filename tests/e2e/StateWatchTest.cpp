// The sweep's frozen-fighter check in a real fight, on the World's clock.
#include "StateWatch.h"
#include "content/Scenes.h"
#include "game/core/GameController.h"
#include "game/fighting/enemies/EnemyAI.h"
#include "game/fighting/enemies/EnemyManager.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/level/GameSceneController.h"
#include "support/TestWorld.h"

namespace {

using yb::UNITSTATE;

class StateWatchTest : public testing_support::TestWorld {
protected:
    // Mission 1 level 1 until the count-down has started the fight, its enemies standing still.
    void SetUp() override {
        yb::content::registerScenes(world());
        auto& hub = yb::GameController::Instance(world());
        hub.SelectedMission = 1;
        hub.SelectedLevel = 1;
        world().scenes().loadScene("Game");
        for (int i = 0; i < 60 * 30 && !(scene() && scene()->isGameStarted); ++i) frames(1);
        ASSERT_TRUE(scene() && scene()->isGameStarted);
        scene()->playerObj->getComponent<yb::HealthSystem>()->invulnerable = true;
        auto& enemies = yb::EnemyManager::of(world()).getActiveEnemies();
        ASSERT_FALSE(enemies.empty());
        enemy_ = enemies[0].get();
        for (const auto& e : enemies) e->enableAI = false;
    }
    yb::GameSceneController* scene() { return world().findObjectOfType<yb::GameSceneController>(); }
    // Frames watched, with the enemy held in `held` (a fighter stuck in it) unless IDLE.
    void watchFor(app::StateWatch& watch, float seconds, UNITSTATE held = UNITSTATE::IDLE) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            frames(1);
            if (held != UNITSTATE::IDLE) enemy_->enemyState = held;
            watch.observe();
        }
    }

    yb::EnemyAI* enemy_ = nullptr;
};

TEST_F(StateWatchTest, AStateKeptPastItsLimitIsReportedOnceAndAFreshBlowStartsItsTimeAgain) {
    app::StateWatch watch(world());
    watchFor(watch, 0.5f);  // the watch has found the fight and its fighters
    enemy_->standUpTime = 1.0f;
    watchFor(watch, 1.1f, UNITSTATE::STANDUP);
    EXPECT_TRUE(watch.violations().empty()) << "inside its time and the slack";
    enemy_->lastAttackTime = world().time().time();  // a blow: the state's time starts again
    watchFor(watch, 1.1f, UNITSTATE::STANDUP);
    EXPECT_TRUE(watch.violations().empty());
    watchFor(watch, 0.5f, UNITSTATE::STANDUP);
    ASSERT_EQ(watch.violations().size(), 1u);
    const std::string& line = watch.violations()[0];
    EXPECT_NE(line.find("enemy "), std::string::npos) << line;
    EXPECT_NE(line.find("STANDUP"), std::string::npos) << line;
    watchFor(watch, 2.0f, UNITSTATE::STANDUP);
    EXPECT_EQ(watch.violations().size(), 1u) << "one line per state kept";
}

TEST_F(StateWatchTest, StatesTheAiMayKeepAreNotTimed) {
    app::StateWatch watch(world());
    watchFor(watch, 5.0f, UNITSTATE::WALK);
    EXPECT_TRUE(watch.violations().empty());
}

}  // namespace
