// Enemy tactics: who engages, who keeps a distance, and when an enemy is in attack range.
#include "tests/game/fighting/EnemyArena.h"

using namespace yb;
using enemy_test::EnemyArena;

namespace {

class EnemyTactics : public EnemyArena {
protected:
    // Places the enemies at x = -4, -5, -6, -7 and -8, so the spawn order is also the order of
    // distance from the player. Tactics are then dealt out by an explicit call, after one frame
    // has run.
    void fiveEnemies() {
        for (int i = 0; i < 5; ++i) enemies.push_back(spawnEnemy({-4.0f - static_cast<float>(i), 0.0f, 0.0f}));
        frames(1);
        registry().SetEnemyTactics();
    }
    // Lists tactics in spawn order, not in the registry's order, so an index keeps meaning the
    // same enemy after a death shortens enemyList. It dereferences each pointer and must not be
    // called once one of the five has been destroyed.
    std::vector<ENEMYTACTIC> tactics() const {
        std::vector<ENEMYTACTIC> out;
        for (auto* e : enemies) out.push_back(e->enemyTactic);
        return out;
    }
    // Plain pointers to components that the world owns. A destroyed enemy's entry stays here and
    // dangles.
    std::vector<EnemyAI*> enemies;
};

constexpr auto E = ENEMYTACTIC::ENGAGE;
constexpr auto M = ENEMYTACTIC::KEEPMEDIUMDISTANCE;

TEST_F(EnemyTactics, OnlyMaxAttackersEngageAndADeathPromotesTheNext) {
    fiveEnemies();
    EXPECT_EQ(tactics(), (std::vector<ENEMYTACTIC>{E, E, E, M, M}));

    // No frame runs between the damage and the checks, so the death, the removal from enemyList
    // and the promotion of enemy 3 must all happen within this call. Enemy 4 still waits, since
    // three engaged enemies is the limit again.
    enemies[1]->getComponent<HealthSystem>()->SubstractHealth(100);
    EXPECT_TRUE(enemies[1]->isDead);
    EXPECT_EQ(registry().enemyList.size(), 4u);
    EXPECT_EQ(enemies[3]->enemyTactic, E);
    EXPECT_EQ(enemies[4]->enemyTactic, M);
}

TEST_F(EnemyTactics, HittingAWaitingEnemyMakesItEngageAndDemotesTheFirst) {
    fiveEnemies();
    // The number of attackers stays at three: enemy 4 moves up, and enemy 0, the first one
    // engaged, steps back to make room.
    enemies[4]->Hit(playerBlow());
    EXPECT_EQ(tactics(), (std::vector<ENEMYTACTIC>{M, E, E, M, E}));
}

TEST_F(EnemyTactics, InactiveAndDestroyedEnemiesAreNotActive) {
    fiveEnemies();
    enemies[0]->gameObject().setActive(false);
    // Of five enemies, 0 is now switched off and 2 is gone, which leaves 1, 3 and 4. These three
    // fit within the limit of attackers, so the last of them engages once tactics are dealt out
    // again.
    world().destroy(&enemies[2]->gameObject());
    frames(1);
    EXPECT_EQ(registry().getActiveEnemies().size(), 3u);
    // The walk without a list sees the same enemies in the same order.
    std::vector<EnemyAI*> walked;
    for (const auto& entry : registry().enemyList)
        if (EnemyAI* ai = EnemyManager::activeOrNull(entry)) walked.push_back(ai);
    EXPECT_EQ(walked, (std::vector<EnemyAI*>{enemies[1], enemies[3], enemies[4]}));
    EXPECT_EQ(registry().activeCount(), 3);
    registry().SetEnemyTactics();
    EXPECT_EQ(enemies[4]->enemyTactic, E);
}

// An enemy's offset from the player, who stands at the origin: dx along the lane and dz in depth,
// with the distance class expected there.
struct RangeCase {
    float dx, dz;
    RANGE expected;
};

class EnemyRange : public EnemyArena, public ::testing::WithParamInterface<RangeCase> {};

// Defaults: attack 1.4, close 2.0, mid 3.0, far 4.5, hitZRange 2.0.
TEST_P(EnemyRange, DistanceClass) {
    const RangeCase& c = GetParam();
    EnemyAI* ai = spawnEnemy({c.dx, 0.0f, c.dz});
    frames(1);
    EXPECT_EQ(ai->GetDistanceToTarget(), c.expected) << "dx " << c.dx << " dz " << c.dz;
}

// A class starts at its own distance: 2.5 is past close (2.0) but short of mid (3.0), so it is
// CLOSERANGE, and 3.5 is MIDRANGE. The signs of dx and dz don't matter. Attack range also needs
// little depth: 0.9 still passes, while 1.0 falls back to CLOSERANGE even at dx 0.
INSTANTIATE_TEST_SUITE_P(EnemyDistances, EnemyRange,
                         ::testing::Values(RangeCase{1.0f, 0.0f, RANGE::ATTACKRANGE},
                                           RangeCase{-1.4f, 0.9f, RANGE::ATTACKRANGE},
                                           RangeCase{0.0f, 1.0f, RANGE::CLOSERANGE},  // in front but too deep
                                           RangeCase{0.5f, -1.5f, RANGE::CLOSERANGE},
                                           RangeCase{2.5f, 0.0f, RANGE::CLOSERANGE},
                                           RangeCase{3.5f, 0.0f, RANGE::MIDRANGE},
                                           RangeCase{4.6f, 0.0f, RANGE::FARRANGE}));

TEST_F(EnemyTactics, AnEnemyTooDeepInFrontOfThePlayerKeepsWalkingItsLane) {
    EnemyAI* ai = spawnEnemy({0.5f, 0.0f, 1.6f});
    // Puts the last attack far in the past, so the attack interval has long run out. That leaves
    // the depth of 1.6 as the reason why no blow falls.
    ai->lastAttackTime = -100.0f;
    startFight();
    frames(3);
    EXPECT_NE(ai->range, RANGE::ATTACKRANGE);
    EXPECT_EQ(ai->enemyState, UNITSTATE::WALK);
    EXPECT_TRUE(blows->damages.empty());
}

}  // namespace

namespace {

class EnemyDecisions : public EnemyArena {
protected:
    // Gives the enemy a single one-point attack and hands it back idle, with the player already
    // spotted but the fight not yet started.
    EnemyAI* spottingEnemy() {
        EnemyAI* ai = spawnEnemy({-3.0f, 0.0f, 0.0f});
        ai->AttackList = {DamageObject(1, nullptr)};
        ai->AttackList[0].animTrigger = "Attack1";
        frames(2);  // first frame, then the player is spotted
        return ai;
    }
};

TEST_F(EnemyDecisions, NothingHappensBeforeTheFightStarts) {
    EnemyAI* ai = spottingEnemy();
    EXPECT_TRUE(ai->targetSpotted);
    const eng::Vec3 at = ai->transform().position();
    const eng::Quat facing = ai->transform().rotation();
    seconds(1.0f);
    EXPECT_NEAR(glm::distance(ai->transform().position(), at), 0.0f, 1e-3f);
    // The dot product of two equal unit quaternions is 1, so this shows that the enemy did not
    // even turn toward the player while waiting.
    EXPECT_FLOAT_EQ(glm::dot(ai->transform().rotation(), facing), 1.0f);
    EXPECT_EQ(ai->enemyState, UNITSTATE::IDLE);

    startFight();
    seconds(0.5f);
    EXPECT_EQ(ai->enemyState, UNITSTATE::WALK);
    EXPECT_GT(ai->transform().position().x, at.x + 0.3f);  // walks toward the player
}

TEST_F(EnemyDecisions, EnemiesFreezeWhileThePlayerIsDeadAndResumeAfterAContinue) {
    EnemyAI* ai = spottingEnemy();
    startFight();
    seconds(0.3f);
    scene->isGameOver = true;
    frames(3);  // the walk already queued comes to rest
    const float x = ai->transform().position().x;
    seconds(1.0f);
    EXPECT_NEAR(ai->transform().position().x, x, 0.05f);
    EXPECT_TRUE(blows->damages.empty());

    scene->isGameOver = false;
    // Time enough to walk the rest of the way from x = -3 and arrive in reach, which shows that
    // the enemy picks up its approach again and does not merely twitch.
    seconds(3.0f);
    EXPECT_GT(ai->transform().position().x, x + 0.3f);
    EXPECT_EQ(ai->range, RANGE::ATTACKRANGE);
}

}  // namespace
