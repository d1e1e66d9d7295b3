// The fight camera rig: following, depth, and the gate limit.
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/fighting/effects/CameraFollow.h"
#include "support/TestWorld.h"

using namespace yb;
using testing_support::TestWorld;

namespace {

// Moves a player object about and checks where the camera rig settles. The rig eases toward its
// target, so the tests wait some seconds and compare with a tolerance, except where a fixed depth
// or a limit gives an exact value. Sideways, the target position is held back by the arena's
// limits or by the current gate, and these in turn give way to keep the player in the picture. The
// player carries the "Player" tag and exists before the rig is made.
class CameraFollowRig : public TestWorld {
protected:
    void SetUp() override {
        player = make("Player");
        player->setTag("Player");
        player->transform().setPosition({0.0f, 0.0f, 0.0f});
        rig = make("GameCamera")->addComponent<CameraFollow>();
        rig->heightOffset = -3.0f;
        // Left is the greater x here, so MinLeft is the upper bound and MaxRight the lower one.
        // The range from -50 to 50 is wide enough not to disturb the tests that leave it alone.
        rig->MinLeft = 50.0f;
        rig->MaxRight = -50.0f;
        frames(1);
    }
    eng::GameObject* player = nullptr;
    CameraFollow* rig = nullptr;
};

TEST_F(CameraFollowRig, WithoutFollowZAxisTheDepthStaysAtDistanceToTarget) {
    for (float z : {-3.0f, 2.0f, 6.0f}) {
        player->transform().setPosition({1.0f, 0.0f, z});
        seconds(0.5f);
        EXPECT_FLOAT_EQ(rig->transform().position().z, 5.0f);
    }
    rig->FollowZAxis = true;
    seconds(3.0f);
    // Player depth plus distance to the target: 6 + 5 = 11.
    EXPECT_NEAR(rig->transform().position().z, 11.0f, 0.1f);
}

TEST_F(CameraFollowRig, FollowsTheTargetAlongXAndSitsAboveIt) {
    player->transform().setPosition({-8.0f, 0.0f, 0.0f});
    seconds(4.0f);
    EXPECT_NEAR(rig->transform().position().x, -8.5f, 0.05f);
    // The height offset is subtracted: 0 - (-3) = 3, so a negative offset lifts the camera.
    EXPECT_NEAR(rig->transform().position().y, 3.0f, 0.05f);
}

TEST_F(CameraFollowRig, TheCurrentGateStopsTheCamera) {
    eng::GameObject* gate = make("Gate");
    gate->transform().setPosition({-6.0f, 1.0f, 0.0f});
    rig->CurrentAreaCollider = gate->addComponent<eng::BoxCollider>();
    rig->UseWaveAreaCollider = true;
    rig->AreaColliderViewOffset = 2.0f;
    player->transform().setPosition({-20.0f, 0.0f, 0.0f});
    seconds(4.0f);
    // Gate position plus view offset: -6 + 2 = -4. Following freely, the camera would have gone on
    // to -20.5.
    EXPECT_FLOAT_EQ(rig->transform().position().x, -4.0f);

    rig->CurrentAreaCollider = nullptr;  // no gate: the arena's own limits
    seconds(4.0f);
    EXPECT_NEAR(rig->transform().position().x, -20.5f, 0.05f);
}

TEST_F(CameraFollowRig, ThePlayerStaysInThePictureBeyondTheLimitsAtAnyWindowShape) {
    eng::GameObject* eye = world().createObject("Main Camera", &rig->gameObject());
    auto* lens = eye->addComponent<eng::Camera>();
    lens->fieldOfView = 55.0f;
    rig->distanceToTarget = 6.5f;
    rig->MinLeft = 2.0f;   // the start of the yard
    rig->MaxRight = -2.0f;
    eng::GameObject* gate = make("Gate");
    gate->transform().setPosition({-3.0f, 1.0f, 0.0f});
    // This gate would hold the camera at -3 + 5.5 = 2.5, and MinLeft is 2. The player goes to 8
    // and -4, 6 m or more from those limits, so stopping firmly there could lose him from a narrow
    // picture.
    rig->CurrentAreaCollider = gate->addComponent<eng::BoxCollider>();
    rig->UseWaveAreaCollider = true;
    rig->AreaColliderViewOffset = 5.5f;
    const struct { int width, height; } screens[] = {{1280, 720}, {800, 600}, {1080, 1080}};
    for (const auto& screen : screens) {
        eng::Input::of(world()).setScreenSize(screen.width, screen.height);
        // Divided as floats; whole numbers would turn 800 / 600 into 1 and test the wrong shape.
        const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
        for (float x : {8.0f, -4.0f}) {  // against the start wall, and at the gate
            player->transform().setPosition({x, 0.0f, 0.0f});
            seconds(4.0f);
            const float onScreen = lens->worldToViewportPoint(player->transform().position(), aspect).x;
            EXPECT_GT(onScreen, 0.05f) << screen.width << "x" << screen.height << " at x " << x;
            EXPECT_LT(onScreen, 0.95f) << screen.width << "x" << screen.height << " at x " << x;
        }
    }
}

TEST_F(CameraFollowRig, ViewRotationIsTheQuaternionOfItsData) {
    rig->viewAngle = -10.0f;
    frames(1);
    const eng::Quat q = rig->transform().rotation();
    // The numbers go in as raw quaternion parts, w, x, y, z, and are then normalized; they are not
    // angles in degrees.
    const eng::Quat expected = glm::normalize(eng::Quat(0.0f, 0.0f, 180.0f, -10.0f));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-5f);
    EXPECT_LT((q * eng::Vec3(0, 0, 1)).z, -0.9f);  // looks along -z, at the arena
}

}  // namespace
