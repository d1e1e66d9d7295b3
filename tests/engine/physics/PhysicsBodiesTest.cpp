// Bodies under gravity: falling onto the floor and resting, walls and other bodies pushing
// along the floor plane, kinematic bodies, and repeatability.
#include "PhysicsFixture.h"

using eng::Vec3;

namespace physics_test {
namespace {

class PhysicsBodiesTest : public PhysicsFixture {};

TEST_F(PhysicsBodiesTest, FallsOntoTheFloorAndRests) {
    floor();
    auto* body = unit("Hero", {0, 3, 0});
    seconds(0.5f);
    EXPECT_LT(pos(body).y, 3.0f - 0.5f * 9.81f * 0.2f) << "gravity pulls it down";
    seconds(2.0f);
    EXPECT_NEAR(pos(body).y, 0.0f, 0.02f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.25f);
    const float rested = pos(body).y;
    seconds(1.0f);
    EXPECT_NEAR(pos(body).y, rested, 1e-3f) << "no sinking or bouncing at rest";
}

}  // namespace
}  // namespace physics_test
