// Player movement through the keyboard and the clock: walking, turning, walls, jumps, landing
// recovery and air control.
#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "tests/game/fighting/PlayerFixture.h"

namespace player_test {
namespace {

using eng::KeyCode;
using yb::DIRECTION;
using yb::UNITSTATE;

class PlayerMovementTest : public PlayerArena {
protected:
    void SetUp() override {
        PlayerArena::SetUp();
        spawnPlayer();
        seconds(0.3f);  // settle on the floor
    }
};

struct WalkCase {
    KeyCode key;
    float velocityX;
    DIRECTION facing;
    float forwardZ;  // the unit looks along (0, 0, -facing)
};

TEST_F(PlayerMovementTest, WalkingSetsSpeedAlongXAndTurnsToTheWalk) {
    for (const WalkCase& c : {WalkCase{KeyCode::RightArrow, -3.0f, DIRECTION::Right, 1.0f},
                              WalkCase{KeyCode::LeftArrow, 3.0f, DIRECTION::Left, -1.0f}}) {
        keys().press(c.key);
        seconds(0.5f);
        EXPECT_NEAR(body().velocity().x, c.velocityX, 1e-4f);
        EXPECT_EQ(movement().currentDirection, c.facing);
        EXPECT_EQ(state(), UNITSTATE::WALK);
        EXPECT_NEAR(player_->transform().forward().z, c.forwardZ, 1e-3f);
        keys().release(c.key);
        seconds(0.2f);
        EXPECT_NEAR(body().velocity().x, 0.0f, 1e-4f);
    }
}

// The turn starts from wherever the unit faces now, also after someone else turned it at once.
TEST_F(PlayerMovementTest, TurnResumesFromARotationSetElsewhere) {
    keys().press(KeyCode::RightArrow);
    seconds(0.5f);
    ASSERT_NEAR(player_->transform().forward().z, 1.0f, 1e-3f);
    player_->transform().setRotation(eng::math::lookRotation({0.0f, 0.0f, -1.0f}));  // snapped to Left
    frames(1);
    const float partway = player_->transform().forward().z;
    EXPECT_LT(partway, 0.99f);  // one frame turns by at most the rate times the frame
    EXPECT_GT(partway, -1.0f);
    seconds(0.5f);
    EXPECT_NEAR(player_->transform().forward().z, 1.0f, 1e-3f);
}

TEST_F(PlayerMovementTest, DepthWalkIsSlowerAndUpMovesAway) {
    keys().press(KeyCode::UpArrow);
    seconds(0.3f);
    EXPECT_NEAR(body().velocity().z, -1.5f, 1e-4f);
    EXPECT_NEAR(body().velocity().x, 0.0f, 1e-4f);
}

TEST_F(PlayerMovementTest, WallInFrontStopsTheWalkButTheUnitStillTurns) {
    keys().press(KeyCode::LeftArrow);  // face Left first
    seconds(0.4f);
    keys().release(KeyCode::LeftArrow);
    seconds(0.1f);
    const float x = player_->transform().position().x;
    eng::GameObject* wall = make("Wall");
    wall->setLayer(eng::Physics::EnvironmentLayer);
    wall->transform().setPosition({x - 0.8f, 1.0f, 0.0f});
    wall->addComponent<eng::BoxCollider>()->setSize({0.6f, 2.0f, 4.0f});

    keys().press(KeyCode::RightArrow);
    seconds(0.5f);
    EXPECT_NEAR(body().velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(player_->transform().position().x, x, 1e-3f);
    EXPECT_EQ(movement().currentDirection, DIRECTION::Right);
    EXPECT_NEAR(player_->transform().forward().z, 1.0f, 1e-3f);
}

// The camera's view is a wall too: the walk stops where the player would leave the picture,
// and goes on once the camera has moved on (as it stood at the last physics step).
TEST_F(PlayerMovementTest, TheViewsEdgeStopsTheWalkUntilTheCameraFollows) {
    const eng::Vec3 start = player_->transform().position();
    // 6 m in front, looking back at the yard: the left edge of the picture lies about 2.2 m
    // to the player's right (-x), the right edge far away.
    eng::GameObject* eye = make("Camera");
    eye->addComponent<eng::Camera>();
    eye->transform().setPosition({start.x + 4.0f, 1.0f, start.z + 6.0f});
    eye->transform().setRotation(eng::math::lookRotation({0.0f, 0.0f, -1.0f}));

    keys().press(KeyCode::RightArrow);
    seconds(2.0f);
    const float stopped = player_->transform().position().x;
    EXPECT_LT(stopped, start.x - 0.8f);  // walked up to the edge ...
    EXPECT_GT(stopped, start.x - 2.0f);  // ... and no further (free, 2 s would be 6 m)
    EXPECT_NEAR(body().velocity().x, 0.0f, 1e-4f);

    eye->transform().setPosition({start.x - 2.0f, 1.0f, start.z + 6.0f});
    seconds(0.5f);
    EXPECT_LT(player_->transform().position().x, stopped - 1.0f);
    EXPECT_NEAR(body().velocity().x, -3.0f, 1e-4f);
}

TEST_F(PlayerMovementTest, LandingPassesThroughLandForTheRecoveryTime) {
    keys().press(KeyCode::RightArrow);  // held all along: the walk resumes only after LAND
    seconds(0.2f);
    tap(KeyCode::Space);
    ASSERT_TRUE(runUntil([&] { return state() == UNITSTATE::JUMPING; }, 0.2f));
    ASSERT_TRUE(runUntil([&] { return state() == UNITSTATE::LAND; }, 2.0f));
    const float landed = now();
    frames(3);
    EXPECT_EQ(state(), UNITSTATE::LAND);
    EXPECT_NEAR(body().velocity().x, 0.0f, 1e-3f);
    ASSERT_TRUE(runUntil([&] { return state() != UNITSTATE::LAND; }, 1.0f));
    EXPECT_NEAR(now() - landed, 0.1f, 1.5f / 60.0f);
    seconds(0.1f);
    EXPECT_EQ(state(), UNITSTATE::WALK);
    EXPECT_NEAR(body().velocity().x, -3.0f, 1e-3f);
}

TEST_F(PlayerMovementTest, JumpFromARunDropsTheSpeedThenAirControlReachesTheLimit) {
    keys().press(KeyCode::RightArrow);
    seconds(0.3f);
    ASSERT_NEAR(body().velocity().x, -3.0f, 1e-4f);
    tap(KeyCode::Space);
    ASSERT_TRUE(runUntil([&] { return player_->transform().position().y > 0.05f; }, 0.3f));
    const float tookOff = now();
    EXPECT_GT(body().velocity().x, -0.5f);  // the run's speed is gone at take-off
    ASSERT_TRUE(runUntil([&] { return body().velocity().x <= -3.0f + 1e-4f; }, 1.0f));
    // 9 m/s per second up to 3 m/s: a third of a second, give or take a physics step.
    EXPECT_NEAR(now() - tookOff, 1.0f / 3.0f, 0.06f);
    seconds(0.1f);
    EXPECT_GE(body().velocity().x, -3.0f - 1e-4f);
}

TEST_F(PlayerMovementTest, JumpAgainstAWallDoesNotClimbIt) {
    // Pressed against a wall, which reads as ground, the take-off must not carry him up it.
    eng::Rigidbody* crowd = nullptr;  // pressing him into the wall, once there is one
    const auto press = [&] {
        if (crowd) crowd->setVelocity({2.0f, crowd->velocity().y, 0.0f});
    };
    const auto apex = [&] {
        float highest = 0.0f;
        tap(KeyCode::Space);
        EXPECT_TRUE(runUntil([&] {
            press();
            highest = std::max(highest, player_->transform().position().y);
            return state() == UNITSTATE::LAND;
        }, 3.0f));
        return highest;
    };
    const float open = apex();
    seconds(0.3f);
    const float face = player_->transform().position().x + capsuleRadius() - 0.01f;
    wallFacing(face);
    crowd = spawnPusher();
    for (int i = 0; i < 20; ++i) {
        press();
        frames(1);
    }
    const float atWall = apex();
    EXPECT_LE(atWall, open);
    for (int i = 0; i < 30; ++i) {
        press();
        frames(1);
    }
    EXPECT_LT(player_->transform().position().x, face + 0.25f);  // not past the wall's middle
    EXPECT_NEAR(player_->transform().position().y, 0.0f, 0.05f);
}

TEST_F(PlayerMovementTest, JumpWhileAirborneIsIgnored) {
    tap(KeyCode::Space);
    ASSERT_TRUE(runUntil([&] { return body().velocity().y > 0.0f; }, 0.3f));
    seconds(0.15f);
    const float rising = body().velocity().y;
    tap(KeyCode::Space);
    seconds(0.05f);
    EXPECT_LT(body().velocity().y, rising);  // no second take-off
    EXPECT_EQ(state(), UNITSTATE::JUMPING);
}

TEST_F(PlayerMovementTest, DeathStopsTheWalkAndBlocksInput) {
    keys().press(KeyCode::RightArrow);
    seconds(0.3f);
    player_->sendMessage("Death");
    seconds(0.3f);
    EXPECT_NEAR(body().velocity().x, 0.0f, 1e-4f);
    EXPECT_TRUE(movement().isDead);
}

}  // namespace
}  // namespace player_test
