// The fight camera's shake and slow motion.
#include "engine/render/Camera.h"
#include "game/fighting/effects/CamShake.h"
#include "game/fighting/effects/CamSlowMotionDelay.h"
#include "support/TestWorld.h"

using namespace yb;
using testing_support::TestWorld;

namespace {

// Checks the shake and the slow motion on one camera object, moving the world's clock and reading
// the camera's local position or the time scale. SetUp gives the shake short curves with known
// ends and runs a frame before a test begins. The two effects are independent: a shake is over
// when its curves are, a slow motion when its duration in real time has passed.
class CameraEffects : public TestWorld {
protected:
    void SetUp() override {
        cam = make("Main Camera");
        cam->addComponent<eng::Camera>();
        shake = cam->addComponent<CamShake>();
        // Pairs of time and value: out to 1 at 0.1 s, back to 0 at 0.5 s. The one second waited in
        // the shake test therefore covers the whole curve.
        shake->camShakeX = {{0.0f, 0.0f}, {0.1f, 1.0f}, {0.5f, 0.0f}};
        shake->camShakeY = {{0.0f, 0.0f}, {0.1f, -1.0f}, {0.5f, 0.0f}};
        slow = cam->addComponent<CamSlowMotionDelay>();
        frames(1);
    }
    eng::GameObject* cam = nullptr;
    CamShake* shake = nullptr;
    CamSlowMotionDelay* slow = nullptr;
};

TEST_F(CameraEffects, ShakeMovesTheOffsetAndReturnsToZero) {
    CamShake::ShakeMainCamera(world(), 2.0f);
    frames(3);
    EXPECT_GT(std::abs(cam->transform().localPosition().x), 0.1f);
    seconds(1.0f);
    EXPECT_EQ(cam->transform().localPosition(), eng::Vec3(0.0f));
}

TEST_F(CameraEffects, ShakeOfIntensityZeroLeavesTheCameraInPlace) {
    cam->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    shake->Shake(0.0f);
    for (int i = 0; i < 30; ++i) {
        frames(1);
        EXPECT_EQ(cam->transform().localPosition(), eng::Vec3(0.0f));
    }
}

TEST_F(CameraEffects, SlowMotionCountsRealTimeAndRestoresTheClock) {
    slow->StartSlowMotionDelay(0.2f);
    EXPECT_FLOAT_EQ(world().time().timeScale(), 0.2f);
    seconds(0.15f);
    EXPECT_FLOAT_EQ(world().time().timeScale(), 0.2f);
    // 0.25 s of real time in all. Counted in slowed time that would be 0.25 * 0.2 = 0.05 s, and
    // the clock would still be slow.
    seconds(0.1f);
    EXPECT_FLOAT_EQ(world().time().timeScale(), 1.0f);
}

TEST_F(CameraEffects, SecondSlowMotionRestartsTheDurationFromItsOwnStart) {
    slow->StartSlowMotionDelay(0.5f);
    seconds(0.4f);
    slow->StartSlowMotionDelay(0.5f);
    seconds(0.3f);  // 0.7 s after the first start: the first one alone would have ended
    EXPECT_FLOAT_EQ(world().time().timeScale(), 0.2f);
    // 0.55 s after the second start, so its own 0.5 s are over.
    seconds(0.25f);
    EXPECT_FLOAT_EQ(world().time().timeScale(), 1.0f);
}

}  // namespace
