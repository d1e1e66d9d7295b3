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
    Input& input() { return Input::of(world()); }
    eng::ScriptedInput& script() { return input().scripted(); }
};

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
    script().tap(KeyCode::Space);
    frames(1);
    EXPECT_TRUE(input().getKeyDown(KeyCode::Space));
    EXPECT_TRUE(input().getButtonDown("Jump"));
    frames(1);
    EXPECT_FALSE(input().getKey(KeyCode::Space));
    EXPECT_TRUE(input().getKeyUp(KeyCode::Space));
}

}  // namespace
