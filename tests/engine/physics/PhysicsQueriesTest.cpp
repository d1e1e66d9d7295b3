// Overlap and ray queries: shapes that just touch or just miss, masks, triggers, rays.
#include "PhysicsFixture.h"

using eng::LayerMask;
using eng::Physics;
using eng::Quat;
using eng::Vec3;

namespace physics_test {
namespace {

// Puts colliders at known places and asks the physics world what a sphere, box, capsule or ray
// meets there. The surface tests place each query a hair inside and a hair outside the expected
// contact, so an error of more than 0.01 in a shape fails one of the two. The filter tests keep
// the geometry fixed and change only the mask, the trigger setting or the state of a collider. Ray
// tests compare distance, point and normal with values read off the layout.
class PhysicsQueriesTest : public PhysicsFixture {
protected:
    // Receives the colliders an overlap query finds, while the call itself returns their count.
    // The fixture is built anew for each test, so it starts out empty.
    std::vector<eng::Collider*> hits;
};

TEST_F(PhysicsQueriesTest, LayerNamesAndMasks) {
    EXPECT_EQ(Physics::nameToLayer("Default"), 0);
    EXPECT_EQ(Physics::nameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Physics::nameToLayer("UI"), 5);
    EXPECT_EQ(Physics::nameToLayer("Nope"), -1);
    for (const char* n : {"Player", "Enemy", "DestroyableObject", "Environment", "Water", "TransparentFX"})
        EXPECT_EQ(Physics::layerToName(Physics::nameToLayer(n)), n);
    EXPECT_EQ(Physics::layerToName(31), "");
    // An unknown name has the layer number -1, which is no bit to shift to, so it must add nothing
    // to the mask.
    const LayerMask m = LayerMask::getMask({"Enemy", "DestroyableObject", "Unknown"});
    EXPECT_EQ(m.value, (1u << Physics::EnemyLayer) | (1u << Physics::DestroyableObjectLayer));
    EXPECT_TRUE(m.contains(Physics::EnemyLayer));
    EXPECT_FALSE(m.contains(Physics::PlayerLayer));
}

// Each collider is probed by a query shape placed just inside and just outside its reach.
TEST_F(PhysicsQueriesTest, ShapesTouchExactlyWhereTheirSurfacesMeet) {
    box("Box", {0, 0, 0}, {2, 2, 2});  // faces at +-1
    auto* rotated = box("Diamond", {10, 0, 0}, {2, 2, 2});
    rotated->transform().setRotation(eng::math::euler(0, 45, 0));  // corner at x = 10 + sqrt(2)
    auto* sphereGo = make("Ball");
    sphereGo->transform().setPosition({20, 0, 0});
    sphereGo->addComponent<eng::SphereCollider>()->setRadius(1.0f);
    auto* capGo = make("Pole");
    capGo->transform().setPosition({30, 0, 0});
    auto* cap = capGo->addComponent<eng::CapsuleCollider>();
    cap->setRadius(0.5f);
    // The height includes both caps, so with radius 0.5 the inner segment runs from y = -1 to y =
    // 1. The diagonal cap probe below starts from that upper end.
    cap->setHeight(3.0f);  // caps at y = +-1.5

    // A surface point of each collider and the outward normal there.
    struct Probe {
        const char* what;
        Vec3 surface;
        Vec3 normal;
    };
    const Vec3 diag = glm::normalize(Vec3(1, 1, 0));
    const Probe probes[] = {
        {"box face", {1, 0, 0}, {1, 0, 0}},
        {"box edge", {1, 1, 0}, diag},
        {"turned box corner", {10.0f + std::sqrt(2.0f), 0, 0}, {1, 0, 0}},
        {"sphere", Vec3(20, 0, 0) + glm::normalize(Vec3(1, 1, 1)), glm::normalize(Vec3(1, 1, 1))},
        {"capsule side", {30.5f, 0.3f, 0}, {1, 0, 0}},
        {"capsule top", {30, 1.5f, 0}, {0, 1, 0}},
        {"capsule cap, diagonally", Vec3(30, 1, 0) + diag * 0.5f, diag},
    };
    // Query centres sit 0.24 or 0.26 from the surface along its normal, which makes the shapes
    // overlap by 0.01 or miss by 0.01.
    const float in = 0.01f, r = 0.25f;
    const LayerMask all = LayerMask::everything();
    for (const Probe& p : probes) {
        const Vec3 n = p.normal;
        EXPECT_EQ(physics().overlapSphere(p.surface + n * (r - in), r, all, hits), 1) << p.what;
        EXPECT_EQ(physics().overlapSphere(p.surface + n * (r + in), r, all, hits), 0) << p.what;
        // The capsule runs outward from its near end, so that end alone decides whether it
        // touches.
        EXPECT_TRUE(physics().checkCapsule(p.surface + n * (r - in), p.surface + n * 3.0f, r, all)) << p.what;
        EXPECT_FALSE(physics().checkCapsule(p.surface + n * (r + in), p.surface + n * 3.0f, r, all)) << p.what;
        // The long half extent lies along local z, which the turn points along the normal, so the
        // box's end face is r from its centre just as the sphere's surface is.
        const Vec3 half(0.05f, 0.05f, r);
        // An up vector parallel to the view direction gives no usable rotation, so the probe on
        // the capsule's top takes x as up instead.
        const Quat turn = eng::math::lookRotation(n, std::fabs(n.y) > 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
        EXPECT_TRUE(physics().checkBox(p.surface + n * (r - in), half, turn, all)) << p.what;
        EXPECT_FALSE(physics().checkBox(p.surface + n * (r + in), half, turn, all)) << p.what;
    }
    // Capsules whose nearest point to the box lies inside their segment, not at an end.
    for (float gap : {r - in, r + in}) {
        const bool touches = gap < r;
        EXPECT_EQ(physics().checkCapsule({-3, 1 + gap, 0}, {3, 1 + gap, 0}, r, all), touches) << "over the top";
        // The edge at (1, 1) is (c - 2) / sqrt(2) from that line, which gives back `gap`. For a
        // gap of 0.24, c is about 2.34.
        const float c = 2.0f + gap * std::sqrt(2.0f);  // the segment x + y = c, at `gap` from the edge
        EXPECT_EQ(physics().checkCapsule({c + 1, -1, 0}, {-1, c + 1, 0}, r, all), touches) << "across the edge";
    }
}

TEST_F(PhysicsQueriesTest, MasksAndTriggersFilterTheResults) {
    auto* enemy = box("Enemy", {0, 0, 0}, {1, 1, 1}, Physics::EnemyLayer);
    auto* crate = box("Crate", {0.5f, 0, 0}, {1, 1, 1}, Physics::DestroyableObjectLayer);
    // Lies within the query box but on a layer outside the mask, so it must be missing from the
    // results.
    box("Friend", {0, 0.5f, 0}, {1, 1, 1}, Physics::PlayerLayer);
    auto* zone = box("Zone", {0, 0, 0.5f}, {1, 1, 1}, Physics::EnemyLayer);
    zone->isTrigger = true;
    const LayerMask hitMask = LayerMask::getMask({"Enemy", "DestroyableObject"});
    const Vec3 c(0, 0, 0), half(1, 1, 1);
    using Q = eng::QueryTriggerInteraction;

    EXPECT_EQ(physics().overlapBox(c, half, eng::math::identity(), hitMask, hits), 3);
    EXPECT_EQ(hits, (std::vector<eng::Collider*>{enemy, crate, zone})) << "in registration order";
    EXPECT_EQ(physics().overlapBox(c, half, eng::math::identity(), hitMask, hits, Q::Ignore), 2);
    // This flag decides only for calls that pass no trigger argument. The explicit Collide two
    // lines on still finds the zone.
    physics().queriesHitTriggers = false;
    EXPECT_EQ(physics().overlapBox(c, half, eng::math::identity(), hitMask, hits), 2);
    EXPECT_EQ(physics().overlapBox(c, half, eng::math::identity(), hitMask, hits, Q::Collide), 3);
    EXPECT_EQ(physics().overlapSphere(c, 0.1f, LayerMask::of(Physics::EnvironmentLayer), hits), 0);

    // Two ways to drop out of queries: the component switched off, or its whole object made
    // inactive.
    enemy->setEnabled(false);
    crate->gameObject().setActive(false);
    EXPECT_EQ(physics().overlapBox(c, half, eng::math::identity(), hitMask, hits, Q::Collide), 1) << "only the zone";
    enemy->setEnabled(true);
    EXPECT_EQ(physics().overlapBox(c, half, eng::math::identity(), hitMask, hits, Q::Collide), 2);
    world().destroy(&enemy->gameObject());
    // The destroyed enemy is cleared away by running a frame. The crate is still inactive, so only
    // the zone is left.
    frames(1);
    EXPECT_EQ(physics().overlapBox(c, half, eng::math::identity(), hitMask, hits, Q::Collide), 1);
}

TEST_F(PhysicsQueriesTest, RaysReportTheNearestHitWithPointNormalAndDistance) {
    floor();
    auto* crate = box("Crate", {0, 0.5f, 3}, {1, 1, 1}, Physics::DestroyableObjectLayer);
    auto* ballGo = make("Ball");
    ballGo->transform().setPosition({0, 0.5f, 6});
    ballGo->addComponent<eng::SphereCollider>()->setRadius(0.5f);
    const LayerMask ground = LayerMask::of(Physics::EnvironmentLayer);

    eng::RaycastHit hit;
    ASSERT_TRUE(physics().raycast({1, 2, 0}, {0, -1, 0}, 10.0f, ground, &hit));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-5f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    EXPECT_EQ(hit.collider->gameObject().name(), "Floor");
    EXPECT_FALSE(physics().raycast({1, 2, 0}, {0, -1, 0}, 1.9f, ground, &hit)) << "too short";
    // The floor lies exactly at the 2.0 limit and still counts. The hit argument may be left out
    // when only yes or no matters.
    EXPECT_TRUE(physics().raycast({1, 2, 0}, {0, -5, 0}, 2.0f, ground)) << "direction need not be unit";

    ASSERT_TRUE(physics().raycast({0, 0.5f, 0}, {0, 0, 1}, 100.0f, LayerMask::everything(), &hit));
    EXPECT_EQ(hit.collider, crate) << "the nearer of crate and ball";
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
    // With the crate's layer masked out the ray passes through it and meets the ball at 6 - 0.5 =
    // 5.5.
    ASSERT_TRUE(physics().raycast({0, 0.5f, 0}, {0, 0, 1}, 100.0f, ~LayerMask::of(Physics::DestroyableObjectLayer), &hit));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);

    // The ray starts at the crate's centre and is long enough to leave through the far face 0.5
    // away, yet that face is not reported either.
    EXPECT_FALSE(physics().raycast({0, 0.5f, 3}, {0, 0, 1}, 1.0f, LayerMask::of(Physics::DestroyableObjectLayer)))
        << "a ray from inside a collider does not hit it";
}

TEST_F(PhysicsQueriesTest, RaysMeetCapsulesOnTheirSidesAndCaps) {
    auto* go = make("Unit");
    go->transform().setPosition({0, 0, 0});
    auto* cap = go->addComponent<eng::CapsuleCollider>();
    cap->setRadius(0.3f);
    cap->setHeight(1.8f);
    cap->setCenter({0, 0.9f, 0});
    eng::RaycastHit hit;
    ASSERT_TRUE(physics().raycast({-5, 1, 0}, {1, 0, 0}, 10.0f, LayerMask::everything(), &hit));
    // The ray passes at y = 1, between the cap centres at 0.3 and 1.5, so it meets the straight
    // side at x = -0.3.
    EXPECT_NEAR(hit.distance, 4.7f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    ASSERT_TRUE(physics().raycast({0, 5, 0}, {0, -1, 0}, 10.0f, LayerMask::everything(), &hit));
    EXPECT_NEAR(hit.distance, 5.0f - 1.8f, 1e-4f);
    // Passes 0.31 from the axis, just outside the radius of 0.3.
    EXPECT_FALSE(physics().raycast({-5, 1, 0.31f}, {1, 0, 0}, 10.0f, LayerMask::everything()));
}

}  // namespace
}  // namespace physics_test
