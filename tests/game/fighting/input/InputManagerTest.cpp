// The input manager through scripted keys, pad, touches and the World's clock.
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/core/DesktopSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/fighting/input/InputManager.h"
#include "game/fighting/input/UIButton.h"
#include "game/fighting/input/UIJoystick.h"
#include "game/fighting/screens/UIManager.h"
#include "support/TestWorld.h"

namespace {

using eng::KeyCode;
using eng::Vec2;
using yb::INPUTACTION;
using yb::InputManager;

class InputManagerTest : public testing_support::TestWorld {
protected:
    // The manager (and a screen manager with the touch controls) on the given platform.
    void build(eng::RuntimePlatform platform = eng::RuntimePlatform::Desktop) {
        // Set before the manager exists, because the platform decides which kinds of input it
        // switches on.
        world().app().platform = platform;
        eng::World::BuildBatch batch(world());
        eng::GameObject* ui = make("UI");
        touchScreen_ = make("TouchScreenControls", ui);
        ui_ = ui->addComponent<yb::UIManager>();
        ui_->addScreen("TouchScreenControls", touchScreen_);
        manager_ = make("InputManager")->addComponent<InputManager>();
        // The events belong to the world's shared input state, not to the manager component. Both
        // handlers note the frame number beside the value, so a test can ask in which frame
        // something arrived.
        auto& shared = InputManager::shared(world());
        shared.onInputEvent.add([this](Vec2 d) { moves_.push_back({world().time().frameCount(), d}); });
        shared.onCombatInputEvent.add([this](INPUTACTION a) { actions_.push_back({world().time().frameCount(), a}); });
    }
    eng::ScriptedInput& script() { return eng::Input::of(world()).scripted(); }
    // Gives (99, 99) when no event has come yet. No direction has that value, so a comparison
    // fails instead of passing by accident.
    Vec2 lastMove() const { return moves_.empty() ? Vec2(99.0f) : moves_.back().second; }
    // Counts from the start of the test and is not reset between steps, so a later expectation
    // includes the earlier presses of the same action.
    int actionsOf(INPUTACTION a) const {
        int n = 0;
        for (const auto& [frame, action] : actions_) n += action == a;
        return n;
    }

    InputManager* manager_ = nullptr;
    yb::UIManager* ui_ = nullptr;
    eng::GameObject* touchScreen_ = nullptr;
    std::vector<std::pair<int, Vec2>> moves_;
    std::vector<std::pair<int, INPUTACTION>> actions_;
};

TEST_F(InputManagerTest, PlatformChoosesTheControls) {
    build(eng::RuntimePlatform::Desktop);
    frames(2);
    EXPECT_TRUE(manager_->UseKeyboardInput);
    EXPECT_TRUE(manager_->UseJoypadInput);
    EXPECT_FALSE(manager_->UseTouchScreenInput);
    EXPECT_FALSE(ui_->isShown("TouchScreenControls"));

    // The first world's objects are gone after this, and build() points the fixture at the new
    // ones. The log belongs to the fixture and outlives the world, so it is cleared by hand.
    resetWorld();
    moves_.clear();
    build(eng::RuntimePlatform::Android);
    frames(2);
    EXPECT_FALSE(manager_->UseKeyboardInput);
    EXPECT_TRUE(manager_->UseTouchScreenInput);
    EXPECT_TRUE(ui_->isShown("TouchScreenControls"));
    // The switch can also be thrown while the game runs: the screen follows the flag within a
    // frame.
    manager_->UseTouchScreenInput = false;
    frames(1);
    EXPECT_FALSE(ui_->isShown("TouchScreenControls"));
}

TEST_F(InputManagerTest, KeyboardDirectionWithOpposingKeys) {
    struct Case {
        std::vector<KeyCode> held;
        Vec2 dir;
    };
    const Case cases[] = {
        {{KeyCode::LeftArrow, KeyCode::RightArrow}, {1.0f, 0.0f}},  // right wins
        {{KeyCode::UpArrow, KeyCode::DownArrow}, {0.0f, -1.0f}},    // down wins
        {{KeyCode::LeftArrow, KeyCode::UpArrow}, {-1.0f, 1.0f}},    // unnormalised on the keys' path
    };
    build();
    frames(1);
    for (const Case& c : cases) {
        for (KeyCode k : c.held) script().press(k);
        frames(1);
        EXPECT_EQ(manager_->dir, c.dir);
        // Lets go of the keys and runs a frame with nothing held, so that no case inherits the
        // keys of the one before.
        script().releaseAll();
        frames(1);
    }
}

TEST_F(InputManagerTest, MovementEventArrivesEveryFrameEvenWithoutInput) {
    build();
    frames(10);
    // Starts at frame 2, leaving the first frame out of the promise.
    for (int frame = 2; frame <= 10; ++frame) {
        int seen = 0;
        for (const auto& [f, d] : moves_) {
            if (f != frame) continue;
            ++seen;
            EXPECT_EQ(d, Vec2(0.0f));
        }
        // At least one, not exactly one: on a desktop the keys and the stick are both handled in a
        // frame, so it may carry more than one event.
        EXPECT_GE(seen, 1) << "frame " << frame;
    }
}

TEST_F(InputManagerTest, KeyPressesRaiseOneActionEachAndDefendIsHeld) {
    build();
    frames(1);
    script().press(KeyCode::Z);
    script().press(KeyCode::C);
    // Both keys stay down for five frames. The punch must still count once, whereas the defend key
    // sets a flag that lasts until release.
    frames(5);
    EXPECT_EQ(actionsOf(INPUTACTION::PUNCH), 1);
    EXPECT_TRUE(InputManager::isDefendKeyDown(world()));
    script().releaseAll();
    frames(1);
    EXPECT_FALSE(InputManager::isDefendKeyDown(world()));
    script().tap(KeyCode::X);
    script().tap(KeyCode::Space);
    frames(2);
    EXPECT_EQ(actionsOf(INPUTACTION::KICK), 1);
    EXPECT_EQ(actionsOf(INPUTACTION::JUMP), 1);
    script().tap(KeyCode::V);  // the desktop's power punch key
    // The pad has a power punch button too, so the expected count of two is one from the key and
    // one from the pad.
    script().tap(eng::joystickButton(5));
    frames(2);
    EXPECT_EQ(actionsOf(INPUTACTION::POWERPUNCH1), 2);
}

TEST_F(InputManagerTest, HeldPadJumpRaisesJumpEveryFrame) {
    build();
    frames(1);
    // Unlike a key, this pad button repeats: held for five frames, it gives five jumps. The punch
    // button tapped afterwards gives one action, although three frames pass.
    script().press(eng::joystickButton(0));
    frames(5);
    EXPECT_EQ(actionsOf(INPUTACTION::JUMP), 5);
    script().tap(eng::joystickButton(2));
    frames(3);
    EXPECT_EQ(actionsOf(INPUTACTION::PUNCH), 1);
}

// On a desktop both paths run each frame: a stick at rest must not cancel the keys.
TEST_F(InputManagerTest, StickAndKeysShareTheDirection) {
    build();
    frames(1);
    script().press(KeyCode::LeftArrow);
    frames(2);
    EXPECT_EQ(lastMove(), Vec2(-1.0f, 0.0f));
    script().releaseAll();
    // A stick pushed part of the way still gives full speed: (0.6, 0) has length 0.6 and is scaled
    // up to (1, 0).
    script().setStick({0.6f, 0.0f});
    frames(2);
    EXPECT_EQ(lastMove(), Vec2(1.0f, 0.0f));  // normalised
}

// The mouse is a finger: a press brings the on-screen controls up, a fight key or the pad puts
// them away, and that key's own press still counts.
TEST_F(InputManagerTest, OnADesktopTheControlsFollowTheDeviceInUse) {
    build();
    frames(1);
    // Nothing has been placed on the touch screen in this fixture, so it is the press itself that
    // brings the controls up, not a hit on a button.
    script().pointerTo({300.0f, 300.0f});
    script().mouseDown();
    frames(1);
    script().mouseUp();
    frames(1);
    EXPECT_TRUE(manager_->UseTouchScreenInput);
    EXPECT_FALSE(manager_->UseKeyboardInput);
    EXPECT_TRUE(ui_->isShown("TouchScreenControls"));

    // One tap has to do two things: hand control back to the keyboard and land as a punch. The
    // count of 1 shows that the press is not used up by the switch.
    script().tap(KeyCode::Z);
    frames(2);
    EXPECT_FALSE(ui_->isShown("TouchScreenControls"));
    EXPECT_TRUE(manager_->UseKeyboardInput);
    EXPECT_EQ(actionsOf(INPUTACTION::PUNCH), 1);

    // Brings the controls up a second time, so that the stick has something to put away.
    script().mouseDown();
    frames(1);
    script().mouseUp();
    script().setStick({0.0f, 0.8f});
    frames(2);
    EXPECT_FALSE(ui_->isShown("TouchScreenControls")) << "the pad takes over again";

    // A click with a walking key held is keyboard play clicking the HUD.
    script().setStick({0.0f, 0.0f});
    // The key goes down a frame before the click, so the manager already sees keyboard play when
    // the mouse is pressed.
    script().press(KeyCode::LeftArrow);
    frames(1);
    script().mouseDown();
    frames(2);
    EXPECT_FALSE(ui_->isShown("TouchScreenControls"));
    EXPECT_EQ(lastMove(), Vec2(-1.0f, 0.0f));
}

TEST_F(InputManagerTest, ReboundKeysDriveTheFightAndTheOldOnesNoLonger) {
    // Keys are rebound before the manager is built. These are ASSERTs because a refused key would
    // make the later checks meaningless.
    ASSERT_TRUE(yb::DesktopSettings::setKey(world(), yb::FightAction::Punch, KeyCode::J));
    ASSERT_TRUE(yb::DesktopSettings::setKey(world(), yb::FightAction::Left, KeyCode::A));
    build();
    frames(1);
    // Z was the punch key until the rebinding and must now do nothing.
    script().tap(KeyCode::Z);
    frames(2);
    EXPECT_EQ(actionsOf(INPUTACTION::PUNCH), 0);
    script().tap(KeyCode::J);
    script().press(KeyCode::A);
    frames(2);
    EXPECT_EQ(actionsOf(INPUTACTION::PUNCH), 1);
    EXPECT_EQ(lastMove(), Vec2(-1.0f, 0.0f));
}

// ---- On-screen controls ---------------------------------------------------------------------------

class InputTouchControlsTest : public InputManagerTest {
protected:
    // build() comes first because it creates touchScreen_, under which the canvas hangs. Closing
    // that screen therefore hides the stick and the buttons along with it.
    void SetUp() override {
        build(eng::RuntimePlatform::Android);
        eng::GameObject* canvas = make("Canvas", touchScreen_);
        canvas->addComponent<eng::RectTransform>();
        canvas->addComponent<eng::Canvas>();
        stick_ = rect("Stick", canvas, {-440.0f, -200.0f}, {160.0f, 160.0f});
        eng::GameObject* knob = rect("Knob", stick_, {0.0f, 0.0f}, {60.0f, 60.0f});
        joystick_ = stick_->addComponent<yb::UIJoystick>();
        joystick_->handle = knob->getComponent<eng::RectTransform>();
        eng::GameObject* block = rect("Block", canvas, {440.0f, -200.0f}, {100.0f, 100.0f});
        blockButton_ = block->addComponent<yb::UIButton>();
        // Makes the button raise DEFEND in each frame it is held, which keeps the defend flag up.
        // The punch button is left without this and so gives one action per press.
        blockButton_->updateEveryFrame = true;
        blockButton_->actionDown = INPUTACTION::DEFEND;
        eng::GameObject* punch = rect("Punch", canvas, {300.0f, -200.0f}, {100.0f, 100.0f});
        auto* punchButton = punch->addComponent<yb::UIButton>();
        punchButton->actionDown = INPUTACTION::PUNCH;
        eng::EventSystem::of(world());
        frames(2);
    }
    // Makes one control with an image. The position is an offset from the parent's centre: -440,
    // -200 on the 1280x720 canvas puts the stick at pixel 200, 160.
    eng::GameObject* rect(const char* name, eng::GameObject* parent, Vec2 pos, Vec2 size) {
        eng::GameObject* go = make(name, parent);
        auto* rt = go->addComponent<eng::RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        go->addComponent<eng::Image>();
        return go;
    }
    // Screen pixels of a point relative to the stick's centre (canvas 1:1 on 1280x720).
    static Vec2 nearStick(Vec2 offset) { return Vec2(640.0f - 440.0f, 360.0f - 200.0f) + offset; }

    eng::GameObject* stick_ = nullptr;
    yb::UIJoystick* joystick_ = nullptr;
    yb::UIButton* blockButton_ = nullptr;
};

TEST_F(InputTouchControlsTest, DragPastTheRadiusGivesAUnitDirection) {
    // The finger goes down inside the stick's 160-pixel square, 5 pixels from its centre, and then
    // moves to (90, 90). That is outside the square, whose edge is 80 from the centre, so the
    // stick must keep following a finger that has left it.
    script().touchBegin(0, nearStick({5.0f, 0.0f}));
    frames(1);
    script().touchMove(0, nearStick({90.0f, 90.0f}));
    frames(2);
    // The drag is about 127 pixels long against a radius of 40, yet both the direction and the
    // knob's coordinates end at length 1. Each component is about 0.71.
    EXPECT_NEAR(glm::length(manager_->dir), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::length(joystick_->Coordinates()), 1.0f, 1e-4f);
    EXPECT_GT(manager_->dir.x, 0.0f);
    EXPECT_GT(manager_->dir.y, 0.0f);
}

TEST_F(InputTouchControlsTest, ReleasingTheStickStopsAtOnceWhileTheKnobGlidesBack) {
    script().touchBegin(0, nearStick({30.0f, 0.0f}));
    frames(1);
    script().touchMove(0, nearStick({20.0f, 0.0f}));
    frames(2);
    // The two values differ on purpose: the manager's direction is normalised to 1 however short
    // the push, while Coordinates tells how far the knob is out.
    ASSERT_NEAR(manager_->dir.x, 1.0f, 1e-4f);
    EXPECT_NEAR(joystick_->Coordinates().x, 0.5f, 1e-3f);  // 20 of a 40 radius
    script().touchEnd(0);
    frames(1);
    // The direction has to drop to zero in the frame after the release. If it followed the knob,
    // the player would keep walking until the knob was back at the centre.
    EXPECT_EQ(manager_->dir, Vec2(0.0f));
    EXPECT_EQ(lastMove(), Vec2(0.0f));
    EXPECT_GT(joystick_->Coordinates().x, 0.0f);  // still on its way back
    seconds(1.0f);
    EXPECT_LT(joystick_->Coordinates().x, 0.01f);
}

TEST_F(InputTouchControlsTest, ButtonsRaiseTheirActionAndTheBlockButtonHoldsTheFlag) {
    // Pixel 1080, 160, the centre of the block button. Finger numbers tell touches apart: 1 is
    // used for block, 2 for punch.
    script().touchBegin(1, Vec2(640.0f + 440.0f, 360.0f - 200.0f));
    frames(2);
    EXPECT_TRUE(InputManager::isDefendKeyDown(world()));
    EXPECT_TRUE(blockButton_->pressed);
    script().touchEnd(1);
    frames(2);
    EXPECT_FALSE(InputManager::isDefendKeyDown(world()));

    script().touchBegin(2, Vec2(640.0f + 300.0f, 360.0f - 200.0f));
    frames(1);
    script().touchEnd(2);
    frames(1);
    // Press and release together make one punch: the action is raised once and not again when the
    // finger lifts.
    EXPECT_EQ(actionsOf(INPUTACTION::PUNCH), 1);
}

TEST_F(InputTouchControlsTest, HidingTheControlsReleasesAHeldBlock) {
    script().touchBegin(1, Vec2(640.0f + 440.0f, 360.0f - 200.0f));
    frames(2);
    ASSERT_TRUE(InputManager::isDefendKeyDown(world()));
    // The finger is still down, and no touchEnd follows. Hiding the controls has to clear the flag
    // itself, or the player would go on blocking with no button left to release.
    ui_->CloseMenu("TouchScreenControls");
    frames(1);
    EXPECT_FALSE(InputManager::isDefendKeyDown(world()));
}

}  // namespace
