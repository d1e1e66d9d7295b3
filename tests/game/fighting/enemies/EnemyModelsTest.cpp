// The shipped enemy models: each builds a whole enemy whose clips land its blows.
#include "tests/game/fighting/EnemyArena.h"
#include "content/effects/FightEffects.h"
#include "content/fighters/EnemyFighter.h"

using namespace yb;
using enemy_test::EnemyArena;

namespace {

// Puts the shipped content into the arena's world. place() finds a model by its template name, so
// both registrations run in SetUp, after the arena's own set-up and before any test body.
class EnemyModels : public EnemyArena {
protected:
    void SetUp() override {
        EnemyArena::SetUp();
        content::registerFightEffects(world());
        content::registerEnemyTemplates(world());
    }
    // Gives null when no object could be instantiated, and also when the new object has no EnemyAI
    // on it. Tests that pass a fixed model name use the result unchecked, so renaming a template
    // breaks them at the first dereference.
    EnemyAI* place(const char* model, eng::Vec3 at) {
        eng::GameObject* go = world().resources().instantiate(model, at);
        return go ? go->getComponent<EnemyAI>() : nullptr;
    }
};

TEST_F(EnemyModels, ThreeModelsWithTheirOwnToolsAndLook) {
    const auto specs = content::loadEnemyFighters(world());
    // An ASSERT, not an EXPECT: the colour checks at the end index specs[0] to specs[2] and would
    // read past a shorter list.
    ASSERT_GE(specs.size(), 3u);
    // Gathered over the whole list: one model with a knock-down blow and one with a block chance
    // of 40 or more are enough, and the others need neither.
    bool knockDownBlow = false;
    float maxBlock = 0.0f;
    for (const auto& s : specs) {
        EnemyAI* ai = place(s.templateName.c_str(), {-5.0f, 0.0f, 0.0f});
        ASSERT_NE(ai, nullptr) << s.templateName;
        ASSERT_TRUE(ai->GFX) << s.templateName;
        EXPECT_NE(ai->animator.get(), nullptr);
        EXPECT_FALSE(ai->AttackList.empty());
        EXPECT_FALSE(ai->enemyName.empty());
        EXPECT_EQ(ai->gameObject().tag(), "Enemy");
        for (const auto& a : ai->AttackList) knockDownBlow |= a.knockDown;
        maxBlock = std::max(maxBlock, ai->defendChance);
    }
    EXPECT_TRUE(knockDownBlow);
    EXPECT_GE(maxBlock, 40.0f);
    EXPECT_NE(specs[0].look.teamColor, specs[1].look.teamColor);
    EXPECT_NE(specs[1].look.teamColor, specs[2].look.teamColor);
}

TEST_F(EnemyModels, AnEngagedThugWalksUpAndItsClipsLandTheBlows) {
    EnemyAI* ai = place("EnemyThug", {-4.0f, 0.0f, 0.0f});
    frames(2);
    startFight();
    seconds(6.0f);
    EXPECT_FALSE(blows->damages.empty());
    // The thug starts at x = -4 and the player stands at 0, so ending within 1.6 means it covered
    // at least 2.4 units by itself.
    EXPECT_LT(std::abs(ai->transform().position().x), 1.6f);
    EXPECT_FALSE(logged("no enemy AI component"));
}

TEST_F(EnemyModels, ABlockEndsWithItsClip) {
    EnemyAI* ai = place("EnemyBlocker", {-1.0f, 0.0f, 0.0f});
    frames(2);
    // At 100 the block is certain, so the state can be checked straight after Hit without running
    // a frame.
    ai->defendChance = 100.0f;
    ai->Hit(playerBlow(3));
    EXPECT_EQ(ai->enemyState, UNITSTATE::DEFEND);
    EXPECT_EQ(ai->getComponent<HealthSystem>()->CurrentHp, ai->getComponent<HealthSystem>()->MaxHp);
    // Longer than the block clip. The fight was not started here, so the enemy comes to rest in
    // IDLE instead of going on to walk or strike.
    seconds(0.6f);
    EXPECT_EQ(ai->enemyState, UNITSTATE::IDLE);
}

// An enemy that waits in reach asks for its ready pose every frame; none of those requests may
// cut the blow, block, reaction or fall that follows.
class StandingEnemy : public EnemyModels {
protected:
    // Starts the enemy one unit from the player, near enough to strike without a step. The two
    // frames come before startFight so that it has already spotted the player when the fight
    // opens.
    EnemyAI* standInReach(const char* model) {
        EnemyAI* ai = place(model, {-1.0f, 0.0f, 0.0f});
        frames(2);
        startFight();
        seconds(0.3f);  // spotted, facing, waiting for its first attack
        return ai;
    }
    // Reads what the model under GFX is playing, which is separate from enemyState. The reaction
    // test checks both, because the logic can be in the right state while the animator shows
    // another pose.
    static const std::string& pose(EnemyAI* ai) { return ai->GFX->getComponent<eng::Animator>()->currentStateName(); }
};

TEST_F(StandingEnemy, AttacksEveryIntervalAndEachBlowLands) {
    EnemyAI* ai = standInReach("EnemyThug");
    // Four intervals of 0.9 s fit into the 4 s that follow (3.6 s). Asking for three blows leaves
    // room for the first wait and for a swing still under way at the end.
    ai->attackInterval = 0.9f;
    seconds(4.0f);
    EXPECT_GE(blows->damages.size(), 3u) << "blows thrown from standing must land";
    EXPECT_LT(std::abs(ai->transform().position().x + 1.0f), 0.3f) << "it struck from where it stood";
}

TEST_F(StandingEnemy, ABlockTakenWhileWaitingEndsWithItsClip) {
    EnemyAI* ai = standInReach("EnemyBlocker");
    ai->defendChance = 100.0f;
    ai->Hit(playerBlow(3));
    ASSERT_EQ(ai->enemyState, UNITSTATE::DEFEND);
    seconds(0.5f);  // the block clip is 0.45 s
    // Asks just that the block is over: with the fight running, the enemy may already be in its
    // next action and not in IDLE.
    EXPECT_NE(ai->enemyState, UNITSTATE::DEFEND);
}

TEST_F(StandingEnemy, EveryReactionShowsItsOwnPose) {
    EnemyAI* ai = standInReach("EnemyThug");
    ai->defendChance = 0.0f;
    ai->Hit(playerBlow(1));
    frames(3);
    EXPECT_TRUE(pose(ai) == "Hit1" || pose(ai) == "Hit2") << pose(ai);

    // Lets the light hit's reaction finish, so that the heavy blow starts from a standing enemy
    // again.
    seconds(0.6f);
    DamageObject heavy = playerBlow(1);
    heavy.knockDown = true;
    ai->Hit(heavy);
    seconds(0.25f);
    EXPECT_EQ(ai->enemyState, UNITSTATE::KNOCKDOWN);
    // rfind with position 0 can match at the very start and nowhere else, so this is a prefix
    // test: a state name that begins with KnockDown gives 0, any other gives npos.
    EXPECT_EQ(pose(ai).rfind("KnockDown", 0), 0u) << pose(ai);

    seconds(4.0f);  // up again and waiting in reach
    ai->Hit(playerBlow(1000));
    seconds(1.5f);
    EXPECT_EQ(ai->enemyState, UNITSTATE::DEATH);
    EXPECT_EQ(pose(ai), "Death") << "a body killed standing lies in its death pose";
}

TEST_F(EnemyModels, ScalingMakesAPlacedEnemyTougher) {
    EnemyAI* ai = place("EnemyBruiser", {-5.0f, 0.0f, 0.0f});
    // Both values are read before scaling, because scaleEnemy changes the placed enemy itself.
    const int hp = ai->getComponent<HealthSystem>()->MaxHp;
    const int slam = ai->AttackList.back().damage;
    content::scaleEnemy(*ai, 1.5f, 2.0f);
    // Health is rounded to the nearest point, not cut off: 25 points times 1.5 is 37.5 and becomes
    // 38. The next check wants the current points raised to the new maximum as well.
    EXPECT_EQ(ai->getComponent<HealthSystem>()->MaxHp, static_cast<int>(std::lround(hp * 1.5f)));
    EXPECT_EQ(ai->getComponent<HealthSystem>()->CurrentHp, ai->getComponent<HealthSystem>()->MaxHp);
    EXPECT_EQ(ai->AttackList.back().damage, slam * 2);
}

}  // namespace
