// The sweep's frozen-fighter check in a real fight, on the World's clock.
#include "StateWatch.h"
#include "game/fighting/enemies/EnemyAI.h"
#include "game/fighting/enemies/EnemyManager.h"
#include "game/fighting/health/HealthSystem.h"
#include "support/FightWorld.h"

namespace {

using yb::UNITSTATE;

class StateWatchTest : public testing_support::FightWorld {
protected:
    // Mission 1 level 1 until the count-down has started the fight, its enemies standing still.
    void SetUp() override {
        FightWorld::SetUp();
        loadFight();
        ASSERT_TRUE(runUntilFightStarts());
        scene()->playerObj->getComponent<yb::HealthSystem>()->invulnerable = true;
        auto& enemies = yb::EnemyManager::of(world()).getActiveEnemies();
        ASSERT_FALSE(enemies.empty());
        enemy_ = enemies[0].get();
        for (const auto& e : enemies) e->enableAI = false;
    }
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
