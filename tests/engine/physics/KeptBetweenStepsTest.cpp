// The physics keeps work from one step to the next: the solids near each collider, the parts
// of a shape that only a turn, a scale or the collider's fields change, and which bodies last
// stood apart. Every change that makes them wrong must still show at the next step.
#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "PhysicsFixture.h"

using eng::Vec3;

namespace physics_test {
namespace {

class KeptBetweenStepsTest : public PhysicsFixture {};

// A unit rests on a small platform above a wide ground; then one thing changes.
TEST_F(KeptBetweenStepsTest, ABodyFollowsEveryChangeToTheSolidsAroundIt) {
    struct Scene {
        eng::BoxCollider* platform;
        eng::Rigidbody* unit;
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        Vec3 standsAt;  // the unit's feet afterwards (x and y)
    };
    const int ledge = 12;  // a layer the unit ignores
    const Case cases[] = {
        {"nothing changes", [](Scene&) {}, {0, 0, 0}},
        {"the platform slides away", [](Scene& s) { s.platform->transform().setPosition({10, -0.5f, 0}); }, {0, -5, 0}},
        {"the platform rises", [](Scene& s) { s.platform->transform().setPosition({0, 0.5f, 0}); }, {0, 1, 0}},
        {"the platform's box moves off", [](Scene& s) { s.platform->setCenter({5, 0, 0}); }, {0, -5, 0}},
        {"the platform is switched off", [](Scene& s) { s.platform->setEnabled(false); }, {0, -5, 0}},
        {"the platform becomes a trigger", [](Scene& s) { s.platform->isTrigger = true; }, {0, -5, 0}},
        {"the platform goes to a layer the unit ignores",
         [ledge](Scene& s) { s.platform->gameObject().setLayer(ledge); }, {0, -5, 0}},
        {"the unit starts ignoring the platform's layer",
         [this](Scene&) { physics().setIgnoreLayerCollision(eng::Physics::PlayerLayer, eng::Physics::EnvironmentLayer); },
         {0, -5, 0}},
        {"the unit is put on a far ledge", [](Scene& s) { s.unit->transform().setPosition({30, 2, 0}); }, {30, 1, 0}},
        {"a block appears around the unit's feet",
         [this](Scene&) { box("Block", {0, 0.2f, 0}, {2, 0.8f, 2}, eng::Physics::EnvironmentLayer); }, {0, 0.6f, 0}},
        // Lying along x now, 3.6 m long, afloat in place: its end was 0.3 m into the wall.
        {"the unit stretches into a wall beyond its old reach",
         [](Scene& s) {
             auto* capsule = s.unit->gameObject().getComponent<eng::CapsuleCollider>();
             capsule->setDirection(0);
             capsule->setHeight(3.6f);
             s.unit->useGravity = false;
         },
         {-0.3f, 0, 0}},
    };
    for (const Case& c : cases) {
        resetWorld();
        physics().setIgnoreLayerCollision(eng::Physics::PlayerLayer, ledge);
        box("Ground", {0, -5.5f, 0}, {80, 1, 20});  // the Default layer, met by everyone
        box("Ledge", {30, 0.5f, 0}, {4, 1, 4}, eng::Physics::EnvironmentLayer);
        box("Wall", {2, 2, 0}, {1, 4, 4}, eng::Physics::EnvironmentLayer);  // its face at x = 1.5
        Scene s{box("Platform", {0, -0.5f, 0}, {4, 1, 4}, eng::Physics::EnvironmentLayer), unit("Hero", {0, 0, 0})};
        seconds(0.5f);
        c.change(s);
        seconds(2.0f);
        EXPECT_NEAR(pos(s.unit).x, c.standsAt.x, 0.03f) << c.what;
        EXPECT_NEAR(pos(s.unit).y, c.standsAt.y, 0.03f) << c.what;
    }
}

// Queries see each collider kind where its turned and offset shape now is, after moves alone
// and after a move that comes with a turn or a new field in the same frame.
TEST_F(KeptBetweenStepsTest, ACollidersShapeFollowsMovesTurnsAndFieldsTogether) {
    const eng::LayerMask all = eng::LayerMask::everything();
    const eng::Quat quarter = glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0));  // local +x turns to world -z
    auto* go = make("Thing");
    go->transform().setRotation(quarter);
    auto* box = go->addComponent<eng::BoxCollider>();
    box->setSize(Vec3(0.4f));
    box->setCenter({2, 0, 0});
    auto* ball = make("Ball")->addComponent<eng::SphereCollider>();
    ball->setRadius(0.2f);
    ball->setCenter({0, 0, 3});  // turned: world +x
    ball->transform().setRotation(quarter);
    auto* rod = make("Rod")->addComponent<eng::CapsuleCollider>();
    rod->setDirection(0);  // along local x, turned: along world z
    rod->setRadius(0.1f);
    rod->setHeight(4.0f);
    rod->transform().setRotation(quarter);
    const auto at = [&](Vec3 p) { return physics().checkSphere(p, 0.05f, all); };

    for (float x : {5.0f, 9.0f, -3.0f}) {
        go->transform().setPosition({x, 0, 0});
        ball->transform().setPosition({x, 10, 0});
        rod->transform().setPosition({x, 20, 0});
        frames(1);
        EXPECT_TRUE(at({x, 0, -2})) << "box moved to " << x;
        EXPECT_FALSE(at({x + 2, 0, 0})) << "box moved to " << x;
        EXPECT_TRUE(at({x + 3, 10, 0})) << "ball moved to " << x;
        EXPECT_TRUE(at({x, 20, 1.8f})) << "rod moved to " << x;
        EXPECT_FALSE(at({x + 1.8f, 20, 0})) << "rod moved to " << x;
    }
    // Moved and turned back, moved and given a new centre, moved and scaled: all in one frame.
    go->transform().setPosition({0, 0, 0});
    go->transform().setRotation(eng::math::identity());
    EXPECT_TRUE(at({2, 0, 0}));
    go->transform().setPosition({1, 0, 0});
    box->setCenter({0, 0, 2});
    EXPECT_TRUE(at({1, 0, 2}));
    go->transform().setPosition({2, 0, 0});
    go->transform().setLocalScale(Vec3(2.0f));
    EXPECT_TRUE(at({2, 0, 4}));
    EXPECT_TRUE(at({2, 0, 4.35f})) << "the box grew with the scale";
    ball->transform().setPosition({0, 10, 0});
    ball->setRadius(1.0f);
    EXPECT_TRUE(at({3.9f, 10, 0}));
    rod->transform().setPosition({0, 20, 0});
    rod->setDirection(1);
    EXPECT_TRUE(at({0, 21.8f, 0}));
    EXPECT_FALSE(at({0, 20, 1.8f}));
}

// What the first pass of a step leaves pushed is looked at again in the second pass of that
// step, though the second pass skips what nothing has moved since.
TEST_F(KeptBetweenStepsTest, WhatAStepsFirstPassMovesItsSecondPassLooksAtAgain) {
    // A floating unit in a corner whose slanted wall only reaches it once the back wall has
    // pushed it, which sends it toward a second unit just apart from it after the
    // body-against-body pass found nothing to push.
    const eng::Quat diagonal = glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0));  // local +z to (1, 0, 1) / sqrt 2
    const Vec3 n = diagonal * Vec3(0, 0, 1);
    box("Slanted", -n * 0.53f + Vec3(0, 0.9f, 0), {1, 4, 0.4f})->transform().setRotation(diagonal);
    box("Back", {-0.175f, 0.9f, 0.7f}, {0.85f, 4, 1});  // its face at z = 0.2, 0.1 into the unit
    auto* a = unit("A", {0, 0, 0});
    auto* b = unit("B", {0.615f, 0, 0});
    a->useGravity = b->useGravity = false;
    world().tick(world().time().fixedDeltaTime());
    const Vec3 d = pos(a) - pos(b);
    EXPECT_GT(pos(a).x, 0.02f) << "the slanted wall pushed the unit toward the other";
    EXPECT_GE(glm::length(Vec3(d.x, 0, d.z)), 0.6f - 1e-3f) << "and they were parted again";

    // A floating unit just short of a wall, shoved into it by another that overlaps it: the
    // wall, which found nothing in the first pass, pushes it back out in the second.
    resetWorld();
    box("Wall", {1, 0.9f, 0}, {1, 4, 4});  // its face at x = 0.5
    auto* near = unit("Near", {0.18f, 0, 0});
    auto* shover = unit("Shover", {-0.3f, 0, 0});
    near->useGravity = shover->useGravity = false;
    world().tick(world().time().fixedDeltaTime());
    EXPECT_LT(pos(near).x + 0.3f, 0.5f + 0.03f) << "barely into the wall after one step";
}

// A few units (each pair tested directly) squeezed between walls and crates, and a unit under a
// turned parent, whose pushes go through the parent's pose.
TEST_F(KeptBetweenStepsTest, PackedAndParentedUnitsEndApartOnTheFloor) {
    floor();
    box("WallL", {-2.5f, 1, 0}, {1, 2, 10}, eng::Physics::EnvironmentLayer);
    box("WallR", {2.5f, 1, 0}, {1, 2, 10}, eng::Physics::EnvironmentLayer);
    box("Crate", {0, 0.5f, 1.2f}, {1, 1, 1});
    std::vector<eng::Rigidbody*> units;
    for (int i = 0; i < 5; ++i) units.push_back(unit("U", {-1.2f + 0.1f * static_cast<float>(i), 0.3f, 0.05f * i}));
    auto* rig = make("Rig");
    rig->transform().setPosition({1, 0.5f, 0});
    rig->transform().setRotation(glm::angleAxis(glm::radians(30.0f), Vec3(0, 1, 0)));
    auto* child = unit("Child", {0, 0, 0});
    child->transform().setParent(&rig->transform(), false);
    units.push_back(child);
    for (int f = 0; f < 180; ++f) {  // a second of walking right into the pile, then a second at a stand
        for (auto* u : units) u->setVelocity({f < 60 ? 2.0f : 0.0f, u->velocity().y, 0});
        frames(1);
    }
    for (size_t i = 0; i < units.size(); ++i) {
        const Vec3 p = pos(units[i]);
        EXPECT_NEAR(p.y, 0.0f, 0.03f) << "unit " << i;
        EXPECT_LT(p.x, 2.0f - 0.29f) << "unit " << i << " stays inside the walls";
        for (size_t j = i + 1; j < units.size(); ++j) {
            const Vec3 d = p - pos(units[j]);
            EXPECT_GT(glm::length(Vec3(d.x, 0, d.z)), 0.6f - 0.03f) << "units " << i << " and " << j << " overlap";
        }
    }
}

// Pushes of a unit under a holder at the origin are summed and set once, as a root unit's are:
// the same walk into a wall and into each other ends on the same bits either way. Under a
// holder placed elsewhere (each push goes through its pose) it ends as far, give or take rounding.
TEST_F(KeptBetweenStepsTest, UnitsUnderAHolderMoveAsRootUnitsDo) {
    // Four units walk right into a wall, those `under` says under a holder at `holderAt`.
    const auto walk = [this](const Vec3& holderAt, auto under) {
        resetWorld();
        floor();
        box("Wall", {2.5f, 1, 0}, {1, 2, 10}, eng::Physics::EnvironmentLayer);
        auto* holder = make("Holder");
        holder->transform().setPosition(holderAt);
        std::vector<eng::Rigidbody*> units;
        for (int i = 0; i < 4; ++i) {
            auto* u = unit("U", {0.2f * static_cast<float>(i), 0.1f, 0.07f * static_cast<float>(i)});
            if (under(i)) u->transform().setParent(&holder->transform(), true);
            units.push_back(u);
        }
        for (int f = 0; f < 90; ++f) {
            for (auto* u : units) u->setVelocity({f < 45 ? 3.0f : 0.0f, u->velocity().y, 0});
            frames(1);
        }
        std::vector<Vec3> at;
        for (auto* u : units) at.push_back(pos(u));
        return at;
    };
    const std::vector<Vec3> roots = walk(Vec3(0.0f), [](int) { return false; });
    const std::vector<Vec3> mixed = walk(Vec3(0.0f), [](int i) { return i % 2 == 1; });
    const std::vector<Vec3> placed = walk({-3.0f, 0.0f, 1.0f}, [](int) { return true; });
    for (size_t i = 0; i < roots.size(); ++i) {
        EXPECT_EQ(mixed[i], roots[i]) << "unit " << i;
        EXPECT_NEAR(placed[i].x, roots[i].x, 1e-3f) << "unit " << i;
        EXPECT_NEAR(placed[i].y, 0.0f, 0.03f) << "unit " << i;
    }
    EXPECT_LT(roots[3].x, 2.0f - 0.29f) << "the wall holds them";
}

}  // namespace
}  // namespace physics_test
