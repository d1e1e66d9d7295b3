// World poses and collider shapes are kept between changes: every change to a transform, an
// ancestor, the parent link or a collider's own fields must still show in the next read and
// the next query, within the same frame.
#include <glm/gtc/quaternion.hpp>

#include "PhysicsFixture.h"

using namespace eng;

namespace physics_test {
namespace {

using PoseCache = PhysicsFixture;

void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST_F(PoseCache, DescendantsFollowEveryChangeAboveThem) {
    auto* root = make("root");
    auto* mid = make("mid", root);
    auto* leaf = make("leaf", mid);
    mid->transform().setLocalPosition({1, 0, 0});
    leaf->transform().setLocalPosition({0, 0, 2});
    expectNear(leaf->transform().position(), {1, 0, 2});  // read once: now kept

    root->transform().setPosition({10, 0, 0});
    expectNear(leaf->transform().position(), {11, 0, 2});
    root->transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)));
    expectNear(leaf->transform().position(), {12, 0, -1});
    root->transform().setLocalScale(Vec3(2.0f));
    expectNear(leaf->transform().position(), {14, 0, -2});
    expectNear(leaf->transform().lossyScale(), Vec3(2.0f));

    leaf->transform().setParent(nullptr, false);  // local values now count as world ones
    expectNear(leaf->transform().position(), {0, 0, 2});
    leaf->transform().setParent(&mid->transform(), false);
    expectNear(leaf->transform().position(), {14, 0, -2});
}

TEST_F(PoseCache, QueriesSeeMovesAndResizesMadeInTheSameFrame) {
    auto* crate = box("crate", {0, 0.5f, 0}, {1, 1, 1});
    const LayerMask all = LayerMask::everything();
    EXPECT_TRUE(physics().checkSphere({0, 0.5f, 0}, 0.1f, all));

    crate->transform().setPosition({5, 0.5f, 0});
    EXPECT_FALSE(physics().checkSphere({0, 0.5f, 0}, 0.1f, all));
    EXPECT_TRUE(physics().checkSphere({5, 0.5f, 0}, 0.1f, all));

    crate->setSize({12, 1, 1});  // a field, not the pose
    EXPECT_TRUE(physics().checkSphere({0, 0.5f, 0}, 0.1f, all));
    crate->setCenter({0, 3, 0});
    EXPECT_FALSE(physics().checkSphere({0, 0.5f, 0}, 0.1f, all));

    auto* holder = make("holder");
    crate->setCenter({0, 0, 0});
    crate->transform().setParent(&holder->transform(), true);
    holder->transform().setPosition({0, 10, 0});  // the parent carries the crate up
    RaycastHit hit;
    EXPECT_TRUE(physics().raycast({5, 20, 0}, {0, -1, 0}, 30.0f, all, &hit));
    EXPECT_NEAR(hit.point.y, 11.0f, 1e-4f);
}

TEST_F(PoseCache, CapsuleAndSphereFieldsCount) {
    auto* body = unit("unit", {0, 0, 0});
    auto* capsule = body->gameObject().getComponent<CapsuleCollider>();
    const LayerMask all = LayerMask::everything();
    EXPECT_FALSE(physics().checkSphere({0, 2.5f, 0}, 0.1f, all));
    capsule->setHeight(5.0f);
    capsule->setCenter({0, 2.5f, 0});
    EXPECT_TRUE(physics().checkSphere({0, 2.5f, 0}, 0.1f, all));
    capsule->setDirection(0);  // lying along x now
    EXPECT_FALSE(physics().checkSphere({0, 4.9f, 0}, 0.1f, all));

    auto* ball = make("ball")->addComponent<SphereCollider>();
    ball->transform().setPosition({20, 0, 0});
    EXPECT_FALSE(physics().checkSphere({22, 0, 0}, 0.1f, all));
    ball->setRadius(2.5f);
    EXPECT_TRUE(physics().checkSphere({22, 0, 0}, 0.1f, all));
}

}  // namespace
}  // namespace physics_test
