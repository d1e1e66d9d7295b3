// Keys, axes, buttons and touches as a frame of the World sees them, fed by the scripted backend.
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "support/TestWorld.h"

using eng::Input;
using eng::KeyCode;
using eng::TouchPhase;
using eng::Vec2;

namespace {

class InputTest : public testing_support::TestWorld {
protected:
    // Looks the input up from the current world on each call. What a test scripts through script()
    // becomes visible to these queries only once a frame has run.
    Input& input() { return Input::of(world()); }
    eng::ScriptedInput& script() { return input().scripted(); }
};

// The numbers are fixed values that other data may depend on, so reordering the enum must not
// shift them. Letters use their lowercase character codes (Z is 122), and pad buttons run on from
// 330, so button 3 is 333 and button 19 is 349.
TEST_F(InputTest, KeyCodesKeepTheClassicNumbering) {
    EXPECT_EQ(static_cast<int>(KeyCode::LeftArrow), 276);
    EXPECT_EQ(static_cast<int>(KeyCode::RightArrow), 275);
    EXPECT_EQ(static_cast<int>(KeyCode::UpArrow), 273);
    EXPECT_EQ(static_cast<int>(KeyCode::DownArrow), 274);
    EXPECT_EQ(static_cast<int>(KeyCode::Z), 122);
    EXPECT_EQ(static_cast<int>(KeyCode::X), 120);
    EXPECT_EQ(static_cast<int>(KeyCode::C), 99);
    EXPECT_EQ(static_cast<int>(KeyCode::Space), 32);
    EXPECT_EQ(static_cast<int>(KeyCode::Alpha9), 57);
    EXPECT_EQ(static_cast<int>(KeyCode::Mouse0), 323);
    EXPECT_EQ(static_cast<int>(eng::joystickButton(3)), 333);
    EXPECT_EQ(static_cast<int>(KeyCode::JoystickButton19), 349);
}

TEST_F(InputTest, DownAndUpLastExactlyOneFrame) {
    script().press(KeyCode::Z);
    frames(1);
    EXPECT_TRUE(input().getKey(KeyCode::Z));
    EXPECT_TRUE(input().getKeyDown(KeyCode::Z));
    EXPECT_TRUE(input().anyKey());
    frames(1);
    EXPECT_TRUE(input().getKey(KeyCode::Z));
    EXPECT_FALSE(input().getKeyDown(KeyCode::Z));
    script().release(KeyCode::Z);
    frames(1);
    EXPECT_FALSE(input().getKey(KeyCode::Z));
    EXPECT_TRUE(input().getKeyUp(KeyCode::Z));
    frames(1);
    EXPECT_FALSE(input().getKeyUp(KeyCode::Z));
    EXPECT_FALSE(input().anyKey());
}

TEST_F(InputTest, TapHoldsForOneFrame) {
    // One call covers two frames: the key goes down in the next frame and comes up in the one
    // after, without a release from the test.
    script().tap(KeyCode::Space);
    frames(1);
    EXPECT_TRUE(input().getKeyDown(KeyCode::Space));
    EXPECT_TRUE(input().getButtonDown("Jump"));
    frames(1);
    EXPECT_FALSE(input().getKey(KeyCode::Space));
    EXPECT_TRUE(input().getKeyUp(KeyCode::Space));
}

TEST_F(InputTest, KeyAxesRampAndSnapWhileRawAxesJump) {
    const Input::AxisId h = input().axisId("Horizontal");
    ASSERT_GE(h, 0);
    script().press(KeyCode::RightArrow);
    frames(1);
    EXPECT_FLOAT_EQ(input().getAxisRaw(h), 1.0f);
    // One frame lasts 1/60 s, so the smoothed value has moved 3 / 60 = 0.05 while the raw one is
    // already at 1.
    EXPECT_NEAR(input().getAxis(h), 3.0f / 60.0f, 1e-5f) << "sensitivity 3 per second";
    // Half a second at 3 per second would add 1.5, so the result of exactly 1 also shows that the
    // axis is clamped.
    seconds(0.5f);
    EXPECT_FLOAT_EQ(input().getAxis(h), 1.0f);
    script().release(KeyCode::RightArrow);
    script().press(KeyCode::A);  // the second key pair, the other way
    frames(1);
    EXPECT_FLOAT_EQ(input().getAxisRaw("Horizontal"), -1.0f);
    // Without the snap to zero the value would ramp down from 1 to 0.95; with it, the first frame
    // gives -0.05.
    EXPECT_NEAR(input().getAxis(h), -3.0f / 60.0f, 1e-5f) << "a reversal starts from zero";
    // A is still held here, so its -1 and the +1 of D add up to 0.
    script().press(KeyCode::D);
    frames(1);
    EXPECT_FLOAT_EQ(input().getAxisRaw(h), 0.0f) << "both ways at once cancel";
    script().releaseAll();
    seconds(0.5f);
    EXPECT_FLOAT_EQ(input().getAxis(h), 0.0f) << "gravity brings it back";
    script().press(KeyCode::W);
    frames(1);
    EXPECT_FLOAT_EQ(input().getAxisRaw("Vertical"), 1.0f);
    // An unknown axis reads as a neutral 0 instead of failing.
    EXPECT_FLOAT_EQ(input().getAxis("NoSuchAxis"), 0.0f);
}

TEST_F(InputTest, PadStickFeedsTheAxesPastItsDeadZone) {
    // Horizontal and vertical are judged separately: 0.1 is dropped while -0.8 passes through
    // unscaled and with its sign kept.
    script().setStick({0.1f, -0.8f});
    frames(1);
    EXPECT_FLOAT_EQ(input().getAxis("Horizontal"), 0.0f) << "inside the dead zone";
    EXPECT_FLOAT_EQ(input().getAxis("Vertical"), -0.8f) << "the stick is not smoothed";
    EXPECT_FLOAT_EQ(input().getAxis("Joypad Up-Down"), -0.8f);
    script().setStick({0.6f, 0.0f});
    script().press(KeyCode::LeftArrow);
    frames(1);
    EXPECT_FLOAT_EQ(input().getAxisRaw("Joypad Left-Right"), 0.6f);
    // The larger magnitude wins, so -1 from the key beats 0.6 from the stick. Adding them would
    // have given -0.4.
    EXPECT_FLOAT_EQ(input().getAxisRaw("Horizontal"), -1.0f) << "the stronger of keys and stick";
    script().press(eng::joystickButton(1));
    frames(1);
    EXPECT_TRUE(input().getKeyDown(KeyCode::JoystickButton1));
    EXPECT_TRUE(input().getButton("Cancel"));
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesWithDeltas) {
    script().touchBegin(7, {100, 200});
    frames(1);
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().getTouch(0).fingerId, 7);
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Began);
    frames(1);
    // A finger with no new event stays in the list and turns from Began to Stationary by itself.
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Stationary);
    script().touchMove(7, {130, 190});
    script().touchBegin(8, {900, 100});
    frames(1);
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous frame's position: 130 - 100 = 30 and 190 - 200 =
    // -10.
    EXPECT_EQ(input().getTouch(0).deltaPosition, Vec2(30, -10));
    EXPECT_EQ(input().getTouch(1).fingerId, 8);
    script().touchEnd(7);
    script().touchCancel(8);
    frames(1);
    // Finished touches are still listed for one last frame, at their last known position, so that
    // game code can react to the end; the next frame drops them.
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input().getTouch(0).position, Vec2(130, 190));
    EXPECT_EQ(input().getTouch(1).phase, TouchPhase::Canceled);
    frames(1);
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, ATapWithinOneFrameStillBeginsAndThenEnds) {
    script().touchBegin(1, {10, 10});
    // The end arrives before any frame has seen the begin. It is held back one frame, so the touch
    // is reported as Began, then Ended, and is gone in the third frame.
    script().touchEnd(1);
    frames(1);
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Began);
    frames(1);
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Ended);
    frames(1);
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, PointerPositionButtonsAndScreenSize) {
    EXPECT_EQ(input().screenWidth(), 1280);
    EXPECT_EQ(input().screenHeight(), 720);
    input().setScreenSize(1920, 1080);
    // A size with a zero side is ignored as a whole, so the width stays at the 1920 set just
    // before.
    input().setScreenSize(0, 50);
    EXPECT_EQ(input().screenWidth(), 1920);
    script().pointerTo({640, 360});
    script().mouseDown(0);
    frames(1);
    EXPECT_EQ(input().mousePosition(), Vec2(640, 360));
    EXPECT_TRUE(input().getMouseButtonDown(0));
    // Mouse button 0 also drives the named button Fire1, so both views must agree in the same
    // frame.
    EXPECT_TRUE(input().getButton("Fire1"));
    script().mouseUp(0);
    frames(1);
    EXPECT_TRUE(input().getMouseButtonUp(0));
    EXPECT_FALSE(input().getMouseButton(0));
}

}  // namespace
