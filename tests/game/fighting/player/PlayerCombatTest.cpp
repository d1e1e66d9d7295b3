// Player combat through the keys, the clock and the damageable contract: chains, hits, knock-
// downs, blocks, weapons, death and continue.
#include <algorithm>

#include "content/fighters/EnemyFighter.h"
#include "game/fighting/enemies/EnemyAI.h"
#include "game/fighting/screens/UIManager.h"
#include "game/fighting/pickups/WeaponPickup.h"
#include "tests/game/fighting/PlayerFixture.h"

namespace player_test {
namespace {

using eng::KeyCode;
using yb::DIRECTION;
using yb::UNITSTATE;

// Base for the combat tests and for the weapon and death fixtures. Tests that loop over cases
// reset the world and repeat these steps themselves, through PlayerArena::SetUp, so that each case
// starts with a new player.
class PlayerCombatTest : public PlayerArena {
protected:
    void SetUp() override {
        PlayerArena::SetUp();
        spawnPlayer();
        seconds(0.5f);  // on the floor, past the first hit threshold
    }
    // The player faces Right (targets at smaller x) from the start.
    static constexpr float InFront = -0.9f;
};

TEST_F(PlayerCombatTest, PunchChainAdvancesOnlyThroughBufferedPresses) {
    Dummy* target = spawnDummy(InFront);
    tap(KeyCode::Z);
    frames(2);
    ASSERT_EQ(state(), UNITSTATE::PUNCH);
    // attackNum counts from zero, so 0 is the first blow of the chain and 2 the third.
    EXPECT_EQ(combat().attackNum, 0);
    // Three quick presses during the first blow buffer one follow-up, not three.
    for (int i = 0; i < 3; ++i) {
        tap(KeyCode::Z);
        frames(3);
    }
    // The presses must neither cut the first blow short nor skip ahead. The chain moves on only
    // when the blow is over.
    EXPECT_EQ(combat().attackNum, 0);
    EXPECT_EQ(animState(), "Punch1");
    ASSERT_TRUE(runUntil([&] { return combat().attackNum == 1; }, 0.5f));
    EXPECT_EQ(animState(), "Punch2");
    tap(KeyCode::Z);  // buffered during the second blow: the third follows
    ASSERT_TRUE(runUntil([&] { return combat().attackNum == 2; }, 0.5f));
    seconds(1.0f);
    EXPECT_EQ(state(), UNITSTATE::IDLE);
    // One entry for each of the three blows. A second or third buffered press would have carried
    // the chain on without the later tap.
    EXPECT_EQ(target->damages, (std::vector<int>{2, 2, 4}));
}

// The side the body looks at, the side blows land on and the facing others read are one.
TEST_F(PlayerCombatTest, ADirectionPressedMidBlowTurnsTheNextBlowAndTheBodyStaysTurned) {
    // A target on each side shows where every blow lands: the first must reach only the front one,
    // the second only the one behind.
    Dummy* front = spawnDummy(InFront);
    Dummy* behind = spawnDummy(-InFront);
    // Reads the side from the rotation itself, by turning the local forward axis into world space.
    // This keeps it independent of the directions that movement and combat report.
    auto bodySide = [&] {
        const eng::Vec3 forward = player_->transform().rotation() * eng::Vec3(0.0f, 0.0f, 1.0f);
        return forward.z < 0.0f ? DIRECTION::Left : DIRECTION::Right;
    };
    // Checks that three sources name the same side: movement, combat and the body's rotation. The
    // text tells which moment failed.
    auto agree = [&](const char* when) {
        EXPECT_EQ(movement().getCurrentDirection(), combat().getCurrentDirection()) << when;
        EXPECT_EQ(bodySide(), combat().getCurrentDirection()) << when;
    };
    tap(KeyCode::Z);
    frames(3);
    ASSERT_EQ(state(), UNITSTATE::PUNCH);
    tap(KeyCode::LeftArrow);  // toward the one behind, while the first blow plays
    frames(2);
    agree("during the blow");
    ASSERT_TRUE(runUntil([&] { return state() == UNITSTATE::IDLE; }, 1.0f));
    agree("after the blow");
    // The turn must not move the blow already under way, which still lands on the front target.
    EXPECT_EQ(front->damages.size(), 1u);

    tap(KeyCode::Z);  // the next blow turns to the side pressed
    frames(3);
    EXPECT_EQ(combat().getCurrentDirection(), DIRECTION::Left);
    ASSERT_TRUE(runUntil([&] { return state() == UNITSTATE::IDLE; }, 1.0f));
    seconds(0.5f);  // standing, no key held: he does not turn back
    agree("standing after the turned blow");
    EXPECT_EQ(bodySide(), DIRECTION::Left);
    EXPECT_EQ(behind->damages.size(), 1u);
    // Still one, so the turned blow did not reach the target now at his back.
    EXPECT_EQ(front->damages.size(), 1u);
}

TEST_F(PlayerCombatTest, ChainWithoutAFollowUpPressEndsAfterOneBlow) {
    Dummy* target = spawnDummy(InFront);
    tap(KeyCode::Z);
    seconds(1.0f);
    EXPECT_EQ(state(), UNITSTATE::IDLE);
    // A single entry of 2 is the first blow alone; the second would have added another.
    EXPECT_EQ(target->damages, (std::vector<int>{2}));
}

// A press soon after a blow that connected continues the chain; after a miss it starts over.
TEST_F(PlayerCombatTest, MissedBlowRestartsTheChain) {
    struct Case {
        bool target;
        int nextIndex;
    };
    // The two cases differ only in whether the first blow finds a target. With one the next press
    // gives index 1, without one it gives index 0 again.
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        resetWorld();
        PlayerArena::SetUp();
        spawnPlayer();
        seconds(0.5f);
        if (c.target) spawnDummy(InFront);
        tap(KeyCode::Z);
        ASSERT_TRUE(runUntil([&] { return state() == UNITSTATE::PUNCH; }, 0.1f));
        // Waiting for IDLE puts the second press after the blow, so this tests the time between
        // blows and not the buffering during one.
        ASSERT_TRUE(runUntil([&] { return state() == UNITSTATE::IDLE; }, 1.0f));
        tap(KeyCode::Z);
        frames(2);
        EXPECT_EQ(combat().attackNum, c.nextIndex) << "with a target: " << c.target;
    }
}

TEST_F(PlayerCombatTest, PunchDuringAKickDoesNothingOnTheGround) {
    tap(KeyCode::X);
    frames(2);
    ASSERT_EQ(state(), UNITSTATE::KICK);
    tap(KeyCode::Z);
    frames(2);
    EXPECT_EQ(state(), UNITSTATE::KICK);
    // The state alone would not show a press kept for later. The flag must be clear too, or a
    // punch could follow the kick.
    EXPECT_FALSE(combat().continuePunchCombo);
}

TEST_F(PlayerCombatTest, PunchInTheAirIsAJumpKickThatHitsEachTargetOnce) {
    Dummy* target = spawnDummy(-0.6f);
    tap(KeyCode::Space);
    // The key must come when he has left the floor, since on the ground the same press starts a
    // normal punch.
    ASSERT_TRUE(runUntil([&] { return player_->transform().position().y > 0.3f; }, 0.5f));
    tap(KeyCode::Z);
    ASSERT_TRUE(runUntil([&] { return state() == UNITSTATE::JUMPKICK; }, 0.1f));
    ASSERT_TRUE(runUntil([&] { return state() != UNITSTATE::JUMPKICK; }, 2.0f));
    // A single entry, although he stays in the jump kick for a while: one target takes the damage
    // of 4 once in a jump.
    EXPECT_EQ(target->damages, (std::vector<int>{4}));
}

// A downed enemy close in front is punched or kicked on the ground; behind the player, or
// standing, he gets the normal chain.
TEST_F(PlayerCombatTest, DownedEnemyInFrontTakesGroundAttacks) {
    struct Case {
        float enemyX;
        yb::UNITSTATE enemyState;
        KeyCode key;
        UNITSTATE expected;
    };
    // The second row changes only the key. The others each break one condition of the ground
    // attack: the enemy is behind at x 1, he is standing, or he is 2 away. Each of those falls
    // back to the plain attack of the key pressed.
    const Case cases[] = {
        {-1.0f, UNITSTATE::KNOCKDOWNGROUNDED, KeyCode::Z, UNITSTATE::GROUNDPUNCH},
        {-1.0f, UNITSTATE::KNOCKDOWNGROUNDED, KeyCode::X, UNITSTATE::GROUNDKICK},
        {1.0f, UNITSTATE::KNOCKDOWNGROUNDED, KeyCode::Z, UNITSTATE::PUNCH},
        {-1.0f, UNITSTATE::IDLE, KeyCode::X, UNITSTATE::KICK},
        {-2.0f, UNITSTATE::KNOCKDOWNGROUNDED, KeyCode::Z, UNITSTATE::PUNCH},  // out of reach
    };
    for (const Case& c : cases) {
        resetWorld();
        PlayerArena::SetUp();
        spawnPlayer();
        eng::GameObject* enemy = nullptr;
        {
            // The batch closes with this inner block, so the enemy is fully built and placed
            // before any time passes.
            eng::World::BuildBatch batch(world());
            enemy = make("Enemy");
            enemy->transform().setPosition({c.enemyX, 0.0f, 0.0f});
            yb::content::buildEnemyFighter(*enemy, yb::content::defaultEnemyFighters().front());
        }
        seconds(0.5f);
        auto* ai = enemy->getComponent<yb::EnemyAI>();
        // Set right before the key, so that the enemy's own behaviour has no time to change it
        // before the player chooses his attack.
        ai->setState(c.enemyState);
        tap(c.key);
        frames(2);
        EXPECT_EQ(state(), c.expected) << "enemy at " << c.enemyX << ", key " << static_cast<int>(c.key);
    }
}

// The second blow comes 0.1 seconds after the first and is dropped, leaving 39. The third comes
// 0.25 seconds after the first and counts, giving 38.
TEST_F(PlayerCombatTest, HitsCloserThanTheThresholdCountOnce) {
    eng::GameObject* enemy = make("Enemy");
    enemy->transform().setPosition({-1.0f, 0.0f, 0.0f});
    const yb::DamageObject blow = blowFrom(enemy);
    combat().Hit(blow);
    seconds(0.1f);
    combat().Hit(blow);
    EXPECT_EQ(health().CurrentHp, 39);
    seconds(0.15f);
    combat().Hit(blow);
    EXPECT_EQ(health().CurrentHp, 38);
}

// With a second gap of 0.5 the blows fall at 0, 0.5 and 1.0 seconds and the third knocks down.
// With 2.0 the third falls at 2.5, the count has started over and he is merely hit.
TEST_F(PlayerCombatTest, ThirdHitWithinTheResetTimeKnocksDown) {
    struct Case {
        float secondGap;
        UNITSTATE after;
    };
    for (const Case c : {Case{0.5f, UNITSTATE::KNOCKDOWN}, Case{2.0f, UNITSTATE::HIT}}) {
        resetWorld();
        PlayerArena::SetUp();
        spawnPlayer();
        seconds(0.5f);
        eng::GameObject* enemy = make("Enemy");
        enemy->transform().setPosition({-1.0f, 0.0f, 0.0f});
        const yb::DamageObject blow = blowFrom(enemy);
        combat().Hit(blow);
        EXPECT_EQ(state(), UNITSTATE::HIT);
        // Long enough for the next blow to count as a separate hit, short enough to keep the count
        // of hits running.
        seconds(0.5f);
        combat().Hit(blow);
        EXPECT_EQ(state(), UNITSTATE::HIT);
        seconds(c.secondGap);
        combat().Hit(blow);
        EXPECT_EQ(state(), c.after) << "second gap " << c.secondGap;
    }
}

TEST_F(PlayerCombatTest, KnockDownThrowsThePlayerAwayAndHeGetsUp) {
    eng::GameObject* enemy = make("Enemy");
    enemy->transform().setPosition({-1.0f, 0.0f, 0.0f});
    yb::DamageObject blow = blowFrom(enemy);
    blow.knockDown = true;
    combat().Hit(blow);  // a knock-down blow knocks down the first time
    EXPECT_EQ(state(), UNITSTATE::KNOCKDOWN);
    // The rise is awaited before the getting up, so the test shows that he really left the floor
    // and did not just change state.
    ASSERT_TRUE(runUntil([&] { return player_->transform().position().y > 0.2f; }, 0.5f));
    ASSERT_TRUE(runUntil([&] { return state() == UNITSTATE::STANDUP; }, 4.0f));
    // The attacker stands at x -1, so away from him means toward larger x, while Right still faces
    // smaller x.
    EXPECT_GT(player_->transform().position().x, 0.5f);  // away from the attacker
    EXPECT_EQ(combat().getCurrentDirection(), DIRECTION::Right);  // facing him again
    ASSERT_TRUE(runUntil([&] { return state() == UNITSTATE::IDLE; }, 2.0f));
    combat().Hit(blowFrom(enemy));  // the count started over
    EXPECT_EQ(state(), UNITSTATE::HIT);
}

TEST_F(PlayerCombatTest, KnockedDownAgainstAWallThePlayerFallsBackOnHisSide) {
    // A crowd pressing him into a wall: touching it reads as ground, so the lift must not
    // carry him up the wall and over it.
    wallFacing(capsuleRadius() - 0.01f);
    eng::Rigidbody* crowd = spawnPusher();
    // Sets only the sideways speed and keeps the vertical one, so the pusher still falls normally.
    // It is called again on every check, because contact with the player would otherwise slow it
    // down.
    const auto press = [&] { crowd->setVelocity({2.0f, crowd->velocity().y, 0.0f}); };
    press();
    seconds(0.3f);
    eng::GameObject* enemy = make("Enemy");
    enemy->transform().setPosition({-1.0f, 0.0f, 0.0f});
    yb::DamageObject blow = blowFrom(enemy);
    blow.knockDown = true;
    combat().Hit(blow);
    float highest = 0.0f;
    // The condition does work of its own each time it is asked: it renews the push and records the
    // highest point. Both have to happen throughout the flight, not just at its end.
    ASSERT_TRUE(runUntil([&] {
        press();
        highest = std::max(highest, player_->transform().position().y);
        return state() == UNITSTATE::STANDUP;
    }, 6.0f));
    EXPECT_GT(highest, 0.2f);  // he was thrown
    // The two limits belong together: above 0.2 he was thrown at all, below 2.0 the wall contact
    // did not keep lifting him.
    EXPECT_LT(highest, 2.0f);
    EXPECT_LT(player_->transform().position().x, capsuleRadius() + 0.25f);  // not past the wall's middle
    EXPECT_NEAR(player_->transform().position().y, 0.0f, 0.05f);
}

TEST_F(PlayerCombatTest, KnockedDownOnAPropThePlayerStillGetsUp) {
    // A barrel top holds him up but is no ground to his probe: he rests there without falling.
    eng::GameObject* barrel = make("Barrel");
    barrel->setLayer(eng::Physics::DestroyableObjectLayer);
    barrel->transform().setPosition({0.0f, 0.5f, 0.0f});
    // Centred at 0.5 and 1 high, the box has its top at y 1, where the player is placed. It
    // reaches 1.5 to each side, which leaves room to be thrown and land on it.
    barrel->addComponent<eng::BoxCollider>()->setSize({3.0f, 1.0f, 3.0f});
    player_->transform().setPosition({0.0f, 1.0f, 0.0f});
    seconds(0.5f);
    ASSERT_NEAR(player_->transform().position().y, 1.0f, 0.05f);
    eng::GameObject* enemy = make("Enemy");
    // The attacker is at the player's height, so the blow comes from the side as it does on the
    // floor.
    enemy->transform().setPosition({-1.0f, 1.0f, 0.0f});
    yb::DamageObject blow = blowFrom(enemy);
    blow.knockDown = true;
    combat().Hit(blow);
    ASSERT_EQ(state(), UNITSTATE::KNOCKDOWN);
    // Getting up must not depend on reaching the floor or on a fall being seen, or this wait would
    // run out.
    EXPECT_TRUE(runUntil([&] { return state() == UNITSTATE::STANDUP; }, 6.0f));
}

TEST_F(PlayerCombatTest, OnACrateThePlayerStandsAttacksAndWalksOff) {
    eng::GameObject* crate = make("Crate");
    crate->setLayer(eng::Physics::DestroyableObjectLayer);
    crate->transform().setPosition({0.0f, 0.4f, 0.0f});
    // The top lies at 0.4 + 0.4 = 0.8, matching the player's position below. The edge toward
    // smaller x is at -0.45, so passing -1 means he has left the crate.
    crate->addComponent<eng::BoxCollider>()->setSize({0.9f, 0.8f, 0.9f});
    player_->transform().setPosition({0.0f, 0.8f, 0.0f});
    seconds(0.5f);
    ASSERT_NEAR(player_->transform().position().y, 0.8f, 0.05f);
    // Standing on the crate must count as grounded, as the choice between a punch and a jump kick
    // rests on it.
    EXPECT_TRUE(movement().IsGrounded());
    tap(KeyCode::Z);
    frames(3);
    EXPECT_EQ(state(), UNITSTATE::PUNCH) << "a punch from the crate, not a jump kick";
    ASSERT_TRUE(runUntil([&] { return state() == UNITSTATE::IDLE; }, 1.0f));
    keys().press(KeyCode::RightArrow);
    seconds(1.0f);
    keys().release(KeyCode::RightArrow);
    seconds(0.5f);
    EXPECT_LT(player_->transform().position().x, -1.0f);
    // Back at floor height, and the punch that follows shows that leaving the crate did not leave
    // him stuck in a fall.
    EXPECT_NEAR(player_->transform().position().y, 0.0f, 0.05f);
    tap(KeyCode::Z);
    frames(3);
    EXPECT_EQ(state(), UNITSTATE::PUNCH);
}

TEST_F(PlayerCombatTest, HitInTheAirAlwaysKnocksDown) {
    eng::GameObject* enemy = make("Enemy");
    enemy->transform().setPosition({-1.0f, 0.0f, 0.0f});
    tap(KeyCode::Space);
    ASSERT_TRUE(runUntil([&] { return player_->transform().position().y > 0.5f; }, 0.5f));
    // The blow does not ask for a knock-down and is the first one, so on the ground it would give
    // only HIT.
    combat().Hit(blowFrom(enemy));
    EXPECT_EQ(state(), UNITSTATE::KNOCKDOWN);
}

TEST_F(PlayerCombatTest, BlockAbsorbsOnlyBlowsFromTheFrontUnlessOverridden) {
    struct Case {
        bool faceLeft;
        float attackerX;
        bool override;
        bool fromBehindToo;
        int damageTaken;
    };
    // A blow costs 1 point unless it is blocked. The player starts facing smaller x, so -1 is in
    // front of him and 1 behind; with faceLeft the sides swap, and so do the results.
    const Case cases[] = {
        {false, -1.0f, false, false, 0},  // facing the attacker
        {false, 1.0f, false, false, 1},   // from behind
        {false, -1.0f, true, false, 1},   // cannot be blocked
        {false, 1.0f, false, true, 0},    // this fighter blocks from behind too
        {true, 1.0f, false, false, 0},    // turned round: the facing comes from the unit's yaw
        {true, -1.0f, false, false, 1},
    };
    for (const Case& c : cases) {
        resetWorld();
        PlayerArena::SetUp();
        spawnPlayer();
        combat().blockAttacksFromBehind = c.fromBehindToo;
        seconds(0.5f);
        if (c.faceLeft) {
            keys().press(KeyCode::LeftArrow);
            seconds(0.4f);
            keys().release(KeyCode::LeftArrow);
            frames(2);
        }
        // Read after the turn, because holding the arrow also walks him along. The attacker is
        // placed relative to this, so -1 and 1 keep their meaning.
        const float x = player_->transform().position().x;
        keys().press(KeyCode::C);
        frames(3);
        // The key must still be held and the guard up when the blow arrives; otherwise a case
        // would test an open player.
        ASSERT_EQ(state(), UNITSTATE::DEFEND);
        eng::GameObject* enemy = make("Enemy");
        enemy->transform().setPosition({x + c.attackerX, 0.0f, 0.0f});
        yb::DamageObject blow = blowFrom(enemy);
        blow.DefenceOverride = c.override;
        combat().Hit(blow);
        EXPECT_EQ(health().MaxHp - health().CurrentHp, c.damageTaken)
            << "facing left " << c.faceLeft << ", attacker at " << c.attackerX << ", override " << c.override;
    }
}

// One row of the wear table: how the weapon wears, its uses at the start, how many swings are made
// at nothing, and whether it is gone afterwards.
struct WeaponCase {
    yb::DEGENERATETYPE wear;
    int uses;
    int swings;
    bool broken;
};

class PlayerWeaponTest : public PlayerCombatTest, public ::testing::WithParamInterface<WeaponCase> {};

// Swings at nothing: on-use weapons wear with every swing, on-hit weapons only with blows that
// connect, except that the last use always breaks after its swing.
TEST_P(PlayerWeaponTest, WeaponWearsByItsKindAndBreaksAfterItsLastSwing) {
    const WeaponCase c = GetParam();
    eng::GameObject* lying = make("Pipe");
    // Laid at the player's feet, so that it is in range without walking.
    lying->transform().setPosition(player_->transform().position());
    auto* pickup = lying->addComponent<yb::WeaponPickup>();
    pickup->weapon.weaponName = "Pipe";
    pickup->weapon.degenerateType = c.wear;
    pickup->weapon.timesToUse = c.uses;
    pickup->weapon.damageObject.animTrigger = "WeaponSwing";
    pickup->weapon.damageObject.duration = 0.5f;
    frames(2);
    ASSERT_TRUE(combat().itemInRange);
    // With an item in range and no weapon in hand this press picks up instead of striking, so it
    // is not one of the counted swings.
    tap(KeyCode::Z);
    ASSERT_TRUE(runUntil([&] { return combat().currentWeapon != nullptr; }, 0.5f));
    ASSERT_TRUE(runUntil([&] { return state() == UNITSTATE::IDLE; }, 0.5f));
    for (int i = 0; i < c.swings; ++i) {
        tap(KeyCode::Z);
        // Seeing the swing begin before waiting for its end makes each press count as exactly one
        // swing.
        ASSERT_TRUE(runUntil([&] { return state() == UNITSTATE::USEWEAPON; }, 0.1f));
        ASSERT_TRUE(runUntil([&] { return state() == UNITSTATE::IDLE; }, 1.0f));
        frames(2);
    }
    EXPECT_EQ(combat().currentWeapon == nullptr, c.broken);
}

// No swing connects. An on-hit weapon with 3 uses therefore survives three swings, but with 1 use
// it breaks after its first. An on-use weapon with 2 uses survives one swing and breaks after two.
INSTANTIATE_TEST_SUITE_P(PlayerWeaponKinds, PlayerWeaponTest,
                         ::testing::Values(WeaponCase{yb::DEGENERATETYPE::DEGENERATEONHIT, 1, 1, true},
                                           WeaponCase{yb::DEGENERATETYPE::DEGENERATEONHIT, 3, 3, false},
                                           WeaponCase{yb::DEGENERATETYPE::DEGENERATEONUSE, 2, 1, false},
                                           WeaponCase{yb::DEGENERATETYPE::DEGENERATEONUSE, 2, 2, true}));

TEST_F(PlayerCombatTest, PipeWearsPerConnectingBlowAndItsLastBlowSoundsLikeTheBreak) {
    spawnDummy(InFront);
    yb::Weapon pipe;
    pipe.degenerateType = yb::DEGENERATETYPE::DEGENERATEONHIT;
    pipe.timesToUse = 3;
    pipe.damageObject.animTrigger = "WeaponSwing";
    pipe.damageObject.duration = 0.5f;
    pipe.damageObject.CollSize = 1.2f;
    pipe.damageObject.collDistance = 0.8f;
    pipe.damageObject.collHeight = 1.2f;
    pipe.damageObject.hitSFX = "PipeHit";
    pipe.breakSound = "PipeBreak";
    // Equipped directly, so no pick-up press comes first and the very first tap is a swing.
    combat().equipWeapon(pipe);
    // Starting from 3 uses, the first two connecting swings must leave 2 and then 1.
    for (int left : {2, 1}) {
        tap(KeyCode::Z);
        ASSERT_TRUE(runUntil([&] { return state() == UNITSTATE::USEWEAPON; }, 0.1f));
        ASSERT_TRUE(runUntil([&] { return state() == UNITSTATE::IDLE; }, 1.0f));
        ASSERT_TRUE(combat().currentWeapon);
        EXPECT_EQ(combat().currentWeapon->timesToUse, left);
    }
    // With one use left the hit sound has already been replaced by the break sound, so the next
    // blow plays it. The third swing then takes the weapon away.
    EXPECT_EQ(combat().currentWeapon->damageObject.hitSFX, "PipeBreak");
    tap(KeyCode::Z);
    ASSERT_TRUE(runUntil([&] { return combat().currentWeapon == nullptr; }, 1.0f));
}

// A weapon with no use left cannot be swung, however fast the presses come, and breaks once.
TEST_F(PlayerCombatTest, AUsedUpWeaponSwingsNoMoreAndBreaksOnce) {
    int remains = 0;
    // The template builds nothing and only counts how often it is used, which gives the number of
    // remains left behind.
    world().resources().registerTemplate("BatRemains", [&](eng::GameObject&) { ++remains; });
    // With 1 use he gets one swing however often he presses. With 0 he gets none, yet the weapon
    // still breaks once and leaves his hand.
    for (int uses : {1, 0}) {
        remains = 0;
        yb::Weapon bat;
        bat.timesToUse = uses;
        bat.damageObject.animTrigger = "WeaponSwing";
        bat.damageObject.duration = 0.5f;
        bat.WeaponEndState = {"BatRemains"};
        bat.playerHandModel = {"BatRemains"};
        combat().equipWeapon(bat);
        remains = 0;  // the hand model came from the same template
        int swings = 0;
        for (int frame = 0; frame < 90; ++frame) {
            tap(KeyCode::Z);
            // The state is read before the frame and again after it, so only the step into
            // USEWEAPON counts. A swing lasts many frames and would otherwise be counted in each.
            const bool before = state() == UNITSTATE::USEWEAPON;
            frames(1);
            if (!before && state() == UNITSTATE::USEWEAPON) ++swings;
        }
        EXPECT_EQ(swings, uses) << uses << " uses";
        EXPECT_EQ(remains, 1) << uses << " uses: one set of remains";
        EXPECT_EQ(combat().currentWeapon, nullptr);
        // Lets the last action end before the next weapon is equipped, since both rounds use the
        // same world and player.
        seconds(1.0f);
    }
}

class PlayerDeathTest : public PlayerCombatTest {
protected:
    // Adds a game over screen and an attacker to the ready player. The screen is a child of the
    // manager's object and has to be registered under the name the checks ask for.
    void SetUp() override {
        PlayerCombatTest::SetUp();
        eng::World::BuildBatch batch(world());  // the manager hides its screens once built
        eng::GameObject* ui = make("UI");
        gameOver_ = make("GameOverScreen", ui);
        ui_ = ui->addComponent<yb::UIManager>();
        ui_->addScreen("GameOver", gameOver_);
        enemy_ = make("Enemy");
        enemy_->transform().setPosition({-1.0f, 0.0f, 0.0f});
    }
    // Kills the player with one blow far above his health and brackets the delay: hidden at 2.9
    // seconds, shown at 3.05. The player must be alive on entry, so a second call needs a continue
    // first.
    void dieAndExpectGameOverAfterThreeSeconds() {
        combat().Hit(blowFrom(enemy_, 1000));
        ASSERT_TRUE(combat().isDead);
        seconds(2.9f);
        EXPECT_FALSE(ui_->isShown("GameOver"));
        seconds(0.15f);
        EXPECT_TRUE(ui_->isShown("GameOver"));
    }
    yb::UIManager* ui_ = nullptr;
    eng::GameObject* gameOver_ = nullptr;
    eng::GameObject* enemy_ = nullptr;
};

TEST_F(PlayerDeathTest, DeathShowsGameOverThreeSecondsLaterAgainAfterAContinue) {
    dieAndExpectGameOverAfterThreeSeconds();
    // A blow of 1000 leaves exactly 0, so health stops there and does not go negative.
    EXPECT_EQ(health().CurrentHp, 0);

    combat().ContinueGame();
    EXPECT_EQ(health().CurrentHp, health().MaxHp);
    EXPECT_FALSE(combat().isDead);
    // Combat and movement each keep their own flag for death. Clearing just one would leave him
    // able to fight but not walk, or the reverse.
    EXPECT_FALSE(movement().isDead);
    frames(1);
    EXPECT_FALSE(ui_->isShown("GameOver"));
    // After a continue he may still be in the air, so the second death waits until he has landed.
    // This keeps the two runs alike.
    ASSERT_TRUE(runUntil([&] { return movement().IsGrounded(); }, 3.0f));
    seconds(0.3f);

    // The second run shows that the delay starts afresh and that the hidden screen can be shown
    // again.
    dieAndExpectGameOverAfterThreeSeconds();
}

TEST_F(PlayerDeathTest, AfterAContinueThePlayerCanFightAndWalkAgain) {
    // Dying during an attack is the hard case: whatever the punch had set must be cleared by the
    // continue, or he could not walk afterwards.
    tap(KeyCode::Z);  // dies in the middle of a punch
    frames(2);
    combat().Hit(blowFrom(enemy_, 1000));
    seconds(3.5f);
    combat().ContinueGame();
    ASSERT_TRUE(runUntil([&] { return movement().IsGrounded(); }, 3.0f));
    keys().press(KeyCode::RightArrow);
    seconds(0.3f);
    // Walking right moves toward smaller x, hence the minus sign. The full speed of 3 shows that
    // nothing still holds him back.
    EXPECT_NEAR(body().velocity().x, -3.0f, 1e-3f);
}

TEST_F(PlayerDeathTest, DeadPlayerIgnoresCombatInput) {
    combat().Hit(blowFrom(enemy_, 1000));
    tap(KeyCode::Z);
    frames(3);
    // Checked a few frames after the key, which is long enough for a living player to have started
    // the punch.
    EXPECT_NE(state(), UNITSTATE::PUNCH);
}

}  // namespace
}  // namespace player_test
