// Bodies under gravity: falling onto the floor and resting, walls and other bodies pushing
// along the floor plane, kinematic bodies, and repeatability.
#include <cstring>

#include "PhysicsFixture.h"

using eng::Vec3;

namespace physics_test {
namespace {

// Places capsule units and boxes, runs the world for a set time, then compares positions and
// velocities with values worked out by hand. Walking is done by setting the velocity again before
// each frame, with y passed through so that gravity's share is kept. Bodies are pushed along x and
// z while the floor holds them in y, which is why many checks look at both. The last test repeats
// a crowded run from the same seed and compares the results bit for bit.
class PhysicsBodiesTest : public PhysicsFixture {};

TEST_F(PhysicsBodiesTest, FallsOntoTheFloorAndRests) {
    floor();
    auto* body = unit("Hero", {0, 3, 0});
    seconds(0.5f);
    // Free fall for 0.5 s covers about 1.23 m, and the check asks for only 0.98 m, which leaves
    // room for the stepping.
    EXPECT_LT(pos(body).y, 3.0f - 0.5f * 9.81f * 0.2f) << "gravity pulls it down";
    seconds(2.0f);
    EXPECT_NEAR(pos(body).y, 0.0f, 0.02f);
    // One 0.02 s step of gravity adds about 0.196 m/s, so the tolerance lets a resting body carry
    // that much.
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.25f);
    const float rested = pos(body).y;
    seconds(1.0f);
    EXPECT_NEAR(pos(body).y, rested, 1e-3f) << "no sinking or bouncing at rest";
}

TEST_F(PhysicsBodiesTest, WithoutGravityOrWhenKinematicItFloats) {
    floor();
    auto* floating = unit("Ghost", {0, 2, 0});
    floating->useGravity = false;
    auto* kinematic = unit("Platform", {3, 2, 0});
    kinematic->isKinematic = true;
    kinematic->setVelocity({5, 0, 0});
    seconds(1.0f);
    EXPECT_FLOAT_EQ(pos(floating).y, 2.0f);
    EXPECT_EQ(pos(kinematic), Vec3(3, 2, 0)) << "a kinematic body moves only where it is put";
    kinematic->movePosition({4, 2, 0});
    // At 60 frames a second a frame is shorter than a 0.02 s step, so a single frame could pass
    // without one.
    frames(2);
    EXPECT_EQ(pos(kinematic), Vec3(4, 2, 0));
}

TEST_F(PhysicsBodiesTest, WalkingIntoAWallStopsAtItWithoutLiftingTheBody) {
    floor();
    box("Wall", {2, 1, 0}, {1, 2, 10});  // its face toward the unit is x = 1.5
    auto* body = unit("Hero", {0, 0, 0});
    for (int i = 0; i < 120; ++i) {
        body->setVelocity({3, body->velocity().y, 0});
        frames(1);
    }
    EXPECT_NEAR(pos(body).x, 1.5f - 0.3f, 0.02f);
    EXPECT_NEAR(pos(body).y, 0.0f, 0.02f);
    EXPECT_NEAR(pos(body).z, 0.0f, 1e-4f);
    EXPECT_LE(body->velocity().x, 1e-4f) << "the speed into the wall is taken out";
}

TEST_F(PhysicsBodiesTest, OverlappingBodiesArePushedApartAlongTheFloorByMass) {
    floor();
    auto* light = unit("Light", {0, 0, 0});
    auto* heavy = unit("Heavy", {0.2f, 0, 0.0f}, eng::Physics::EnemyLayer);
    heavy->mass = 3.0f;
    frames(3);
    const Vec3 a = pos(light), b = pos(heavy);
    EXPECT_GE(b.x - a.x, 0.6f - 0.01f) << "separated by the two radii";
    EXPECT_NEAR(a.y, 0.0f, 0.02f);
    EXPECT_NEAR(b.y, 0.0f, 0.02f);
    EXPECT_NEAR(a.z, 0.0f, 1e-4f);
    // They start 0.2 apart and need 0.6, so 0.4 has to be shared out. A 3 to 1 split moves them
    // 0.3 and 0.1, well past the factor of two asked for.
    EXPECT_GT(0.0f - a.x, 2.0f * (b.x - 0.2f)) << "the lighter body gives way more";
}

TEST_F(PhysicsBodiesTest, IgnoredLayerPairsPassThroughEachOther) {
    floor();
    physics().setIgnoreLayerCollision(eng::Physics::PlayerLayer, eng::Physics::EnemyLayer);
    // Asked in the opposite order from the call above, since the pair has no direction.
    EXPECT_TRUE(physics().getIgnoreLayerCollision(eng::Physics::EnemyLayer, eng::Physics::PlayerLayer));
    auto* a = unit("Hero", {0, 0, 0});
    auto* b = unit("Thug", {0.2f, 0, 0}, eng::Physics::EnemyLayer);
    frames(3);
    EXPECT_NEAR(pos(a).x, 0.0f, 1e-4f);
    EXPECT_NEAR(pos(b).x, 0.2f, 1e-4f);
}

TEST_F(PhysicsBodiesTest, ForcesFollowTheirModes) {
    struct Case {
        eng::ForceMode mode;
        float expectedVx;  // after one 0.02 s step, mass 2, force 10
    };
    // Mass divides only Force and Impulse, and the step length scales only Force and Acceleration:
    // 0.1, 0.2, 5 and 10.
    const Case cases[] = {
        {eng::ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {eng::ForceMode::Acceleration, 10.0f * 0.02f},
        {eng::ForceMode::Impulse, 10.0f / 2.0f},
        {eng::ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        auto* body = unit("Ball", {0, 5, 0});
        body->useGravity = false;
        body->mass = 2.0f;
        frames(1);
        body->addForce({10, 0, 0}, c.mode);
        world().tick(0.02f);
        EXPECT_NEAR(body->velocity().x, c.expectedVx, 1e-4f) << static_cast<int>(c.mode);
        // The next case puts its body on the same spot, so this one has to be gone first or the
        // two would push each other.
        world().destroy(&body->gameObject());
        frames(1);
    }
}

TEST_F(PhysicsBodiesTest, SameInputsGiveTheSameRunToTheBit) {
    auto run = [this](uint64_t seed) {
        resetWorld(seed);
        floor();
        box("Wall", {3, 1, 0}, {1, 2, 10});
        eng::Rigidbody* bodies[4];
        for (int i = 0; i < 4; ++i) bodies[i] = unit("U", {0.25f * static_cast<float>(i), 2.0f + i, 0.1f * i});
        for (int f = 0; f < 180; ++f) {
            for (auto* b : bodies) b->setVelocity({2.5f, b->velocity().y, -0.5f});
            frames(1);
        }
        std::vector<float> out;
        for (auto* b : bodies) {
            const Vec3 p = pos(b);
            out.insert(out.end(), {p.x, p.y, p.z});
        }
        return out;
    };
    const auto first = run(7), second = run(7);
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 would differ here.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace physics_test
