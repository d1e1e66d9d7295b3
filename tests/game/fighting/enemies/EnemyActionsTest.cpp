// An enemy's body: attacks in order, blocks by chance, reactions on the ground, death.
#include "tests/game/fighting/EnemyArena.h"

using namespace yb;
using enemy_test::EnemyArena;

namespace {

// Plays an enemy's attacks, blocks, hit reactions and death by calling its methods directly and
// reading its state, the triggers it fired and its health. Most tests place it one metre from the
// player and leave the fight unstarted, so its own decisions do not interfere. Time is then moved
// on, because the way back to idle, the stages of a knock-down and the removal of the body all
// come from delays. The arena's blow counter shows which attacks landed.
class EnemyActionsTest : public EnemyArena {
protected:
    EnemyAI* enemyInReach() {
        EnemyAI* ai = spawnEnemy({1.0f, 0.0f, 0.0f});
        frames(1);
        return ai;
    }
    // Builds an attack that lasts 0.5 s and reaches the player from one metre away. Different
    // damage and trigger values let a test tell which list entry was used.
    static DamageObject attack(int damage, const char* trigger) {
        DamageObject d(damage, nullptr);
        d.animTrigger = trigger;
        d.CollSize = 1.5f;
        d.collDistance = 0.6f;
        d.collHeight = 1.0f;
        d.duration = 0.5f;
        return d;
    }
};

TEST_F(EnemyActionsTest, OrderedAttackListCyclesAndEachBlowUsesItsOwnEntry) {
    EnemyAI* ai = enemyInReach();
    ai->AttackList = {attack(1, "Attack1"), attack(2, "Attack2"), attack(3, "Attack3")};
    std::vector<std::string> triggers;
    // Four attacks on three entries, so the last one shows the list wrapping round to its start.
    for (int i = 0; i < 4; ++i) {
        ai->ATTACK();
        triggers.push_back(ai->lastAttack->animTrigger);
        EXPECT_TRUE(fired(ai, triggers.back().c_str()));
        // The hit check is a separate step from starting the attack, and it has to come while the
        // attack is still on.
        ai->CheckForHit();
        seconds(0.6f);  // the attack's duration brings it back to ready
        EXPECT_EQ(ai->enemyState, UNITSTATE::IDLE);
    }
    EXPECT_EQ(triggers, (std::vector<std::string>{"Attack1", "Attack2", "Attack3", "Attack1"}));
    EXPECT_EQ(blows->damages, (std::vector<int>{1, 2, 3, 1}));
}

TEST_F(EnemyActionsTest, AnEnemyNeverHitsItselfOrWhatIsOutOfReach) {
    // Out of reach by a wide margin: even the distance and the whole box size together make 0.6 +
    // 1.5 = 2.1 m.
    EnemyAI* ai = spawnEnemy({5.0f, 0.0f, 0.0f});
    frames(1);
    ai->AttackList = {attack(4, "Attack1")};
    ai->ATTACK();
    ai->CheckForHit();
    EXPECT_TRUE(blows->damages.empty());
    EXPECT_EQ(ai->getComponent<HealthSystem>()->CurrentHp, 20);
}

TEST_F(EnemyActionsTest, LyingOnTheGroundOnlyGroundAttacksLand) {
    EnemyAI* ai = enemyInReach();
    auto* health = ai->getComponent<HealthSystem>();
    // Puts the enemy straight into the lying state, without waiting for a fall.
    ai->setState(UNITSTATE::KNOCKDOWNGROUNDED);
    ai->Hit(playerBlow(5));
    EXPECT_EQ(health->CurrentHp, 20);
    EXPECT_EQ(ai->enemyState, UNITSTATE::KNOCKDOWNGROUNDED);

    DamageObject ground = playerBlow(5);
    ground.isGroundAttack = true;
    ai->Hit(ground);
    EXPECT_EQ(health->CurrentHp, 15);
    EXPECT_EQ(ai->enemyState, UNITSTATE::GROUNDHIT);
    EXPECT_TRUE(fired(ai, "GroundHit"));
}

// A block chance in percent, whether the blow overrides defence, and whether a block is expected.
// The table uses just 0 and 100, so chance cannot change the outcome.
struct BlockCase {
    float defendChance;
    bool defenceOverride;
    bool blocked;
};

class EnemyBlock : public EnemyActionsTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(EnemyBlock, BlockByChanceUnlessTheBlowCannotBeBlocked) {
    const BlockCase& c = GetParam();
    EnemyAI* ai = enemyInReach();
    ai->defendChance = c.defendChance;
    for (int i = 0; i < 20; ++i) {
        // Zero damage, so twenty hits cannot kill the enemy and end the run early.
        DamageObject d = playerBlow(0);
        d.DefenceOverride = c.defenceOverride;
        // Back to ready before the next hit; otherwise a DEFEND state left by the previous one
        // could pass for a new block.
        ai->Ready();
        ai->Hit(d);
        EXPECT_EQ(ai->enemyState == UNITSTATE::DEFEND, c.blocked) << "hit " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(EnemyChance, EnemyBlock,
                         ::testing::Values(BlockCase{0.0f, false, false}, BlockCase{100.0f, false, true},
                                           BlockCase{100.0f, true, false}));

TEST_F(EnemyActionsTest, TheKillingBlowGivesNoHitReaction) {
    EnemyAI* ai = enemyInReach();
    ai->Hit(playerBlow(100));
    EXPECT_TRUE(ai->isDead);
    EXPECT_EQ(ai->enemyState, UNITSTATE::DEATH);
    // Either of the two hit reactions may be picked, so both have to be ruled out.
    EXPECT_FALSE(fired(ai, "Hit1") || fired(ai, "Hit2"));
    EXPECT_TRUE(fired(ai, "Death"));
}

TEST_F(EnemyActionsTest, KilledOnTheGroundPlaysTheGroundHitInsteadOfDeath) {
    EnemyAI* ai = enemyInReach();
    ai->setState(UNITSTATE::KNOCKDOWNGROUNDED);
    DamageObject ground = playerBlow(100);
    ground.isGroundAttack = true;
    ai->Hit(ground);
    EXPECT_TRUE(ai->isDead);
    EXPECT_TRUE(fired(ai, "GroundHit"));
    EXPECT_FALSE(fired(ai, "Death"));
    seconds(3.0f);  // the ground hit's late stand-up call must not revive the body
    EXPECT_EQ(ai->enemyState, UNITSTATE::DEATH);
}

TEST_F(EnemyActionsTest, ADeadEnemyIsGoneFourSecondsAfterDeathAndAnnouncedOnce) {
    EnemyAI* ai = enemyInReach();
    int announced = 0;
    EnemyActions::OnUnitDestroy(world()).add([&](eng::GameObject*) { ++announced; });
    eng::Ref<eng::GameObject> body = &ai->gameObject();
    // Health is taken directly, without Hit, so the whole death sequence has to start from the
    // health system alone.
    ai->getComponent<HealthSystem>()->SubstractHealth(100);
    ai->getComponent<HealthSystem>()->SubstractHealth(100);  // "Death" again: ignored
    EXPECT_EQ(announced, 1);
    // The body leaves the enemy layer at once, although the object stays for another four seconds.
    EXPECT_EQ(body->layer(), eng::Physics::DefaultLayer);
    seconds(3.9f);
    EXPECT_TRUE(body);
    seconds(0.2f);
    EXPECT_FALSE(body);
}

TEST_F(EnemyActionsTest, ANormalHitReelsThenRecovers) {
    EnemyAI* ai = enemyInReach();
    ai->Hit(playerBlow(2));
    EXPECT_EQ(ai->enemyState, UNITSTATE::HIT);
    EXPECT_TRUE(fired(ai, "Hit1") || fired(ai, "Hit2"));
    EXPECT_EQ(ai->currentDirection, DIRECTION::Right);  // the player stands at a smaller x
    // Long enough for the reel to end, with no call from the test to bring it back.
    seconds(0.45f);
    EXPECT_EQ(ai->enemyState, UNITSTATE::IDLE);
}

TEST_F(EnemyActionsTest, AKnockDownFliesLandsLiesAndStandsUp) {
    EnemyAI* ai = enemyInReach();
    // The time spent lying down, shortened so that the test can step through the later stages
    // quickly.
    ai->KnockdownTimeout = 0.5f;
    DamageObject d = playerBlow(2);
    d.knockDown = true;
    ai->Hit(d);
    seconds(0.1f);
    EXPECT_EQ(ai->enemyState, UNITSTATE::KNOCKDOWN);
    EXPECT_GT(ai->transform().position().y, 0.05f);
    EXPECT_GT(ai->transform().position().x, 1.0f);  // pushed away from the player
    // 1.7 s after the blow: landed and lying. The next checks come at 2.3 s, when the 0.5 s of
    // lying are over, and at 3.5 s, when it is up again.
    seconds(1.6f);
    EXPECT_EQ(ai->enemyState, UNITSTATE::KNOCKDOWNGROUNDED);
    seconds(0.6f);
    EXPECT_EQ(ai->enemyState, UNITSTATE::STANDUP);
    seconds(1.2f);
    EXPECT_EQ(ai->enemyState, UNITSTATE::IDLE);
}

TEST_F(EnemyActionsTest, AKnockDownThatNeverFindsGroundStillEnds) {
    EnemyAI* ai = enemyInReach();
    // An empty mask matches no layer, so the landing test cannot succeed and the time limit alone
    // can end the fall.
    ai->CollisionLayer = eng::LayerMask{};  // resting on a body or a prop edge: nothing reads as ground
    DamageObject d = playerBlow(2);
    d.knockDown = true;
    ai->Hit(d);
    seconds(1.0f);
    EXPECT_EQ(ai->enemyState, UNITSTATE::KNOCKDOWN);
    seconds(2.5f);
    EXPECT_NE(ai->enemyState, UNITSTATE::KNOCKDOWN) << "the fall gives up after 3 s";
}

TEST_F(EnemyActionsTest, AnEnemyStandingOnAPropWalksOffIt) {
    eng::GameObject* crate = make("Crate");
    crate->setLayer(eng::Physics::DestroyableObjectLayer);
    crate->transform().setPosition({-4.0f, 0.4f, 0.0f});
    crate->addComponent<eng::BoxCollider>()->setSize({0.9f, 0.8f, 0.9f});
    EnemyAI* ai = spawnEnemy({-4.0f, 0.8f, 0.0f});
    ai->ignoreCliffs = false;  // the step down from a crate is no pit
    seconds(0.5f);
    // The crate's top is at 0.4 + 0.4 = 0.8. If the enemy had already slipped off, the walk below
    // would prove nothing.
    ASSERT_NEAR(ai->transform().position().y, 0.8f, 0.05f) << "resting on the crate";
    EXPECT_TRUE(ai->IsGrounded());
    // Started after the enemy has settled, so that it begins its walk from the top of the crate.
    startFight();
    seconds(3.0f);
    EXPECT_GT(ai->transform().position().x, -2.0f) << "it came down toward the player";
    EXPECT_NEAR(ai->transform().position().y, 0.0f, 0.05f);
}

TEST_F(EnemyActionsTest, RandomNamesComeFromNonEmptyLines) {
    EnemyAI* ai = enemyInReach();
    EXPECT_EQ(ai->GetRandomName(), "");
    EXPECT_TRUE(logged("no list of names was found"));
    // Blank lines and Windows line ends surround a single name. With one usable line the random
    // choice is certain, and the carriage return must not stay in the result.
    ai->enemyNamesList = std::string("\r\n\nViktor\r\n\n");
    EXPECT_EQ(ai->GetRandomName(), "Viktor");
}

}  // namespace
