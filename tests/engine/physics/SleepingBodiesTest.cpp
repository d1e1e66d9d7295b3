// Bodies at rest fall asleep (no gravity, no pushes) and wake at anything that could move them.
#include <functional>

#include "PhysicsFixture.h"

using eng::Vec3;

namespace physics_test {
namespace {

class SleepingBodiesTest : public PhysicsFixture {};

TEST_F(SleepingBodiesTest, ABodyStandingOnTheFloorFallsAsleepAndStaysPut) {
    floor();
    auto* body = unit("Hero", {0, 1, 0});
    frames(5);
    EXPECT_FALSE(physics().isSleeping(*body)) << "a falling body is awake";
    seconds(1.0f);
    ASSERT_TRUE(physics().isSleeping(*body));
    EXPECT_NEAR(pos(body).y, 0.0f, 0.02f);
    const Vec3 restedAt = pos(body);
    body->setVelocity(Vec3(0.0f));  // what the game does for a fighter standing still
    seconds(1.0f);
    EXPECT_TRUE(physics().isSleeping(*body));
    EXPECT_EQ(pos(body), restedAt);
    EXPECT_EQ(body->velocity(), Vec3(0.0f));
}

// A unit falls asleep on the floor (or afloat), then one thing changes; it must move as an
// awake body would.
TEST_F(SleepingBodiesTest, ASleepingBodyWakesAtEveryChangeThatMovesIt) {
    struct Scene {
        eng::BoxCollider* floor;
        eng::Rigidbody* unit;
        eng::Rigidbody* other;  // standing 2 m to the right
        bool otherWalks = false;  // left, for a second
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> before;  // set up before it falls asleep
        std::function<void(Scene&)> change;
        Vec3 standsAt;  // the unit's feet afterwards (x and y)
    };
    const Case cases[] = {
        {"it is given a velocity", nullptr, [](Scene& s) { s.unit->setVelocity({-2, 0, 0}); }, {-2, 0, 0}},
        {"it is pushed by an impulse", nullptr,
         [](Scene& s) { s.unit->addForce({-2, 0, 0}, eng::ForceMode::Impulse); }, {-2, 0, 0}},
        {"it is put up in the air", nullptr, [](Scene& s) { s.unit->transform().setPosition({-3, 2, 0}); }, {-3, 0, 0}},
        {"its floor is switched off", nullptr, [](Scene& s) { s.floor->setEnabled(false); }, {0, -5, 0}},
        {"its capsule is moved down into the floor", nullptr,
         [](Scene& s) { s.unit->gameObject().getComponent<eng::CapsuleCollider>()->setCenter({0, 0.5f, 0}); },
         {0, 0.4f, 0}},
        {"gravity is switched back on", [](Scene& s) { s.unit->useGravity = false; },
         [](Scene& s) { s.unit->useGravity = true; }, {0, 0, 0}},
        {"its height is freed", [](Scene& s) { s.unit->constraints = eng::FreezePositionY | eng::FreezeRotation; },
         [](Scene& s) { s.unit->constraints = eng::FreezeRotation; }, {0, 0, 0}},
        {"the world's gravity comes back", [this](Scene&) { physics().setGravity(Vec3(0.0f)); },
         [this](Scene&) { physics().setGravity({0, eng::Physics::DefaultGravityY, 0}); }, {0, 0, 0}},
        {"another body walks into it", nullptr,
         [](Scene& s) { s.otherWalks = true; }, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        resetWorld();
        box("Ground", {0, -5.5f, 0}, {80, 1, 20});
        Scene s{floor(), unit("Hero", {0, 1, 0}), unit("Other", {2, 0, 0}, eng::Physics::EnemyLayer), false};
        if (c.before) c.before(s);  // afloat where it is, 1 m up
        seconds(1.0f);
        ASSERT_TRUE(physics().isSleeping(*s.unit)) << c.what;
        c.change(s);
        for (int f = 0; f < 100; ++f) {
            if (s.otherWalks) s.other->setVelocity({f < 50 ? -3.0f : 0.0f, s.other->velocity().y, 0});
            frames(1);
        }
        if (c.standsAt.x < 0.0f) EXPECT_LT(pos(s.unit).x, c.standsAt.x * 0.5f) << c.what;
        else EXPECT_NEAR(pos(s.unit).x, c.standsAt.x, 0.03f) << c.what;
        EXPECT_NEAR(pos(s.unit).y, c.standsAt.y, 0.03f) << c.what;
    }
}

}  // namespace
}  // namespace physics_test
