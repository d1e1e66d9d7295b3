// The autoplay bot in a real fight, played in the test process on the World's clock.
#include <memory>

#include "AutoplayBot.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/fighting/enemies/EnemyAI.h"
#include "game/fighting/enemies/EnemyManager.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/player/UnitState.h"
#include "support/FightWorld.h"

namespace {

using yb::UNITSTATE;

class AutoplayBotTest : public testing_support::FightWorld {
protected:
    // Mission 1 level 1, the bot at the keys, until the count-down has started the fight.
    void SetUp() override {
        FightWorld::SetUp();
        loadFight();
        bot_ = std::make_unique<app::AutoplayBot>(world());
        ASSERT_TRUE(runUntilFightStarts());
    }
    void TearDown() override {
        bot_.reset();  // it leaves the World's systems before the World goes
        FightWorld::TearDown();
    }

    std::unique_ptr<app::AutoplayBot> bot_;
};

TEST_F(AutoplayBotTest, PinnedAgainstAWallByAnEnemyTooCloseToHitHeStrikesAnyway) {
    // The bot steps back from an enemy standing on top of him; with the start wall behind him
    // the step gets nowhere, and he must not stand there for good.
    eng::GameObject* player = scene()->playerObj.get();
    ASSERT_NE(player, nullptr);
    const float radius = player->getComponent<eng::CapsuleCollider>()->radius();
    const eng::Vec3 at{8.0f - radius - 0.02f, 0.0f, 0.0f};  // the yard's start wall is at x = 8
    player->transform().setPosition(at);
    player->getComponent<yb::HealthSystem>()->invulnerable = true;
    auto& enemies = yb::EnemyManager::of(world()).getActiveEnemies();
    ASSERT_FALSE(enemies.empty());
    for (size_t i = 0; i < enemies.size(); ++i) {
        yb::EnemyAI* enemy = enemies[i].get();
        enemy->enableAI = false;  // they stand where they are put
        // The first in his lane and just apart from him, the rest far off.
        enemy->transform().setPosition(i == 0 ? at + eng::Vec3(-0.38f, 0.0f, 0.58f) : eng::Vec3(-20.0f, 0.0f, 2.0f * i));
    }
    const yb::UnitState* state = player->getComponent<yb::UnitState>();
    bool struck = false;
    for (int i = 0; i < 60 * 3 && !struck; ++i) {
        frames(1);
        struck = state->currentState == UNITSTATE::PUNCH || state->currentState == UNITSTATE::KICK;
    }
    EXPECT_TRUE(struck);
}

// Where the attack box reaches, the bot strikes from where it stands: close in, or a little
// off its lane in depth, the blow lands without a step first.
TEST_F(AutoplayBotTest, HeStrikesWhereverTheFightsAttackBoxReaches) {
    eng::GameObject* player = scene()->playerObj.get();
    ASSERT_NE(player, nullptr);
    player->getComponent<yb::HealthSystem>()->invulnerable = true;
    const eng::Vec3 at = player->transform().position();
    auto& enemies = yb::EnemyManager::of(world()).getActiveEnemies();
    ASSERT_FALSE(enemies.empty());
    for (const eng::Vec3 offset : {eng::Vec3(-0.4f, 0.0f, 0.65f), eng::Vec3(-1.0f, 0.0f, 1.1f)}) {
        for (size_t i = 0; i < enemies.size(); ++i) {
            yb::EnemyAI* enemy = enemies[i].get();
            enemy->enableAI = false;
            enemy->defendChance = 0.0f;
            enemy->transform().setPosition(i == 0 ? at + offset : eng::Vec3(-20.0f, 0.0f, 2.0f * i));
        }
        player->transform().setPosition(at);
        auto* health = enemies[0]->getComponent<yb::HealthSystem>();
        const int before = health->CurrentHp;
        for (int i = 0; i < 40 && health->CurrentHp == before; ++i) frames(1);
        EXPECT_LT(health->CurrentHp, before) << "enemy at " << offset.x << ", " << offset.z;
        EXPECT_LT(glm::length(player->transform().position() - at), 0.15f) << "he struck from where he stood";
    }
}

}  // namespace
