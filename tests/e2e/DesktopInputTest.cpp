// The window's input reaching the engine: fight keys, the mouse as a finger, game pads through
// SDL's controller mapping, and keys let go when the window loses the focus. SDL events are
// made by hand, so no display is needed.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "apps/yard-brawler/desktop/SdlInput.h"
#include "apps/yard-brawler/desktop/SdlKeyMap.h"
#include "engine/input/Input.h"
#include "support/TestWorld.h"

namespace {

using eng::KeyCode;

// Feeds hand-made SDL events to a real SdlInput placed behind the engine's Input, so the tests
// check what game code would read. The engine owns the backend, and sdl_ is only a borrowed
// pointer for delivering events.
class DesktopInput : public testing_support::TestWorld {
protected:
    void SetUp() override {
        auto backend = std::make_unique<app::SdlInput>(nullptr);
        // The pointer is taken before the move below empties the unique_ptr.
        sdl_ = backend.get();
        // The height matters to the pointer tests: SDL counts y from the top and the engine from
        // the bottom, so positions are turned over at 720.
        input().setScreenSize(1280, 720);
        input().setBackend(std::move(backend));
    }
    eng::Input& input() { return eng::Input::of(world()); }
    // Hands the events to the backend and runs one frame (input is sampled at its start).
    void deliver(std::initializer_list<SDL_Event> events) {
        // All events go in before the single frame, so they count as happening within the same
        // frame. Each must also be accepted, as take() has to answer true.
        for (const SDL_Event& e : events) EXPECT_TRUE(sdl_->take(e));
        frames(1);
    }
    static SDL_Event key(SDL_Keycode k, bool down) {
        // Zeroing the event leaves key.repeat at 0, which makes it a fresh press unless a test
        // sets it.
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        return e;
    }
    static SDL_Event mouseButton(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event mouseMove(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    app::SdlInput* sdl_ = nullptr;
};

// Pins the mapping tables. Two SDL keys may share one code, as Escape and the Android back key do,
// and a key without a mapping gives None instead of a wrong code.
TEST(DesktopKeyMap, FightKeysAndPadButtonsKeepTheirNumbers) {
    const std::pair<SDL_Keycode, KeyCode> keys[] = {
        {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_RIGHT, KeyCode::RightArrow}, {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow}, {SDLK_z, KeyCode::Z},             {SDLK_x, KeyCode::X},
        {SDLK_c, KeyCode::C},            {SDLK_SPACE, KeyCode::Space},      {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_p, KeyCode::P},            {SDLK_RETURN, KeyCode::Return},    {SDLK_5, KeyCode::Alpha5},
        {SDLK_F11, KeyCode::F11},        {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_MUTE, KeyCode::None},
    };
    for (const auto& [sdl, code] : keys) EXPECT_EQ(app::keyCodeFor(sdl), code) << SDL_GetKeyName(sdl);

    EXPECT_EQ(app::padButtonFor(SDL_CONTROLLER_BUTTON_A), eng::joystickButton(0));  // jump
    EXPECT_EQ(app::padButtonFor(SDL_CONTROLLER_BUTTON_B), eng::joystickButton(1));  // block
    EXPECT_EQ(app::padButtonFor(SDL_CONTROLLER_BUTTON_X), eng::joystickButton(2));  // punch
    EXPECT_EQ(app::padButtonFor(SDL_CONTROLLER_BUTTON_Y), eng::joystickButton(3));  // kick
    EXPECT_EQ(app::padButtonFor(SDL_CONTROLLER_BUTTON_START), eng::joystickButton(7));
    // The d-pad has no button code because it is read as the left stick's axes, which the pad test
    // below checks.
    EXPECT_EQ(app::padButtonFor(SDL_CONTROLLER_BUTTON_DPAD_UP), KeyCode::None);
}

TEST_F(DesktopInput, AKeyTappedWithinOneFrameStillCountsAsPressed) {
    // Press and release reach the same frame. The press must still be reported once, although the
    // key is already up when the frame reads it.
    deliver({key(SDLK_z, true), key(SDLK_z, false)});
    EXPECT_TRUE(input().getKeyDown(KeyCode::Z));
    EXPECT_FALSE(input().getKey(KeyCode::Z));

    SDL_Event repeat = key(SDLK_x, true);
    deliver({key(SDLK_x, true)});
    // The copy was made with repeat 0, so it is marked here as the keyboard's auto-repeat. The
    // real press was delivered a frame earlier, which leaves X held but no longer newly pressed.
    repeat.key.repeat = 1;
    deliver({repeat});
    EXPECT_TRUE(input().getKey(KeyCode::X));
    EXPECT_FALSE(input().getKeyDown(KeyCode::X)) << "a held key's repeats are not new presses";
}

TEST_F(DesktopInput, TheMouseIsAPointerAndAFingerWithTheOriginAtTheBottomLeft) {
    deliver({mouseButton(true, 100, 20)});
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().getTouch(0).phase, eng::TouchPhase::Began);
    // SDL's y of 20 from the top becomes 720 - 20 = 700 from the bottom.
    EXPECT_EQ(input().getTouch(0).position, eng::Vec2(100, 700));
    EXPECT_TRUE(input().getMouseButtonDown(0));
    EXPECT_EQ(input().mousePosition(), eng::Vec2(100, 700));

    deliver({mouseMove(160, 60)});
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().getTouch(0).phase, eng::TouchPhase::Moved);
    // The move goes from (100, 700) to (160, 660), so the delta is (60, -40): moving down the
    // window is negative y.
    EXPECT_EQ(input().getTouch(0).deltaPosition, eng::Vec2(60, -40));

    deliver({mouseButton(false, 160, 60)});
    ASSERT_EQ(input().touchCount(), 1);
    // A lifted finger is still listed for one frame with phase Ended, so game code can react to
    // it, and is gone on the next.
    EXPECT_EQ(input().getTouch(0).phase, eng::TouchPhase::Ended);
    frames(1);
    EXPECT_EQ(input().touchCount(), 0);

    deliver({mouseMove(5, 5)});
    EXPECT_EQ(input().touchCount(), 0) << "moving without a button is only pointing";
    EXPECT_EQ(input().mousePosition(), eng::Vec2(5, 715));
}

// Two events of one frame add up; "natural" scrolling is turned back; a notch lasts one frame.
TEST_F(DesktopInput, TheWheelCountsNotchesForOneFrame) {
    auto wheel = [](int x, int y, bool flipped) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.x = x;
        e.wheel.y = y;
        e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        return e;
    };
    // Notches of 1 and 2 within one frame are summed to 3, not overwritten by the later event.
    deliver({wheel(0, 1, false), wheel(0, 2, false)});
    EXPECT_EQ(input().mouseScrollDelta(), eng::Vec2(0, 3));
    deliver({wheel(1, 1, true)});
    // A flipped event reports both axes reversed, so (1, 1) is negated to (-1, -1).
    EXPECT_EQ(input().mouseScrollDelta(), eng::Vec2(-1, -1));
    frames(1);
    EXPECT_EQ(input().mouseScrollDelta(), eng::Vec2(0, 0));
}

TEST_F(DesktopInput, LosingTheFocusLetsGoOfHeldKeysAndTheFinger) {
    deliver({key(SDLK_LEFT, true), mouseButton(true, 10, 10)});
    ASSERT_TRUE(input().getKey(KeyCode::LeftArrow));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    deliver({focus});
    // No key-up event was delivered, so the backend has to make up the release itself. It shows as
    // a normal getKeyUp, while the finger ends as Canceled and not Ended, so it is not taken for a
    // completed tap.
    EXPECT_FALSE(input().getKey(KeyCode::LeftArrow));
    EXPECT_TRUE(input().getKeyUp(KeyCode::LeftArrow));
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().getTouch(0).phase, eng::TouchPhase::Canceled);
}

}  // namespace

namespace {

// A pad plugged in through SDL's virtual joystick, mapped like any game controller.
class DesktopPad : public DesktopInput {
protected:
    // The base set-up comes first because pump() needs the backend and the World. Where SDL offers
    // no virtual joystick the test is skipped, and TearDown still runs, which is why it checks
    // both handles.
    void SetUp() override {
        DesktopInput::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        device_ = SDL_JoystickAttachVirtualEx(&desc);
        if (device_ < 0) GTEST_SKIP() << "no virtual joysticks here: " << SDL_GetError();
        // The test keeps its own handle for setting buttons and axes. The pump that follows lets
        // the backend learn about the new device before the test body begins.
        joystick_ = SDL_JoystickOpen(device_);
        pump();
    }
    void TearDown() override {
        if (joystick_) SDL_JoystickClose(joystick_);
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        // Delivers the removal while the backend still exists. SDL's subsystems are shut down
        // last, after the base class has taken the World and its backend away.
        pump();
        DesktopInput::TearDown();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    }
    // SDL's queued controller events reach the backend, then one frame runs.
    void pump() {
        // Setting a virtual button only changes the device's state, and this update turns the
        // change into queued events. What take() answers is ignored here, since the queue may hold
        // events that the backend has no use for.
        SDL_JoystickUpdate();
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) sdl_->take(e);
        frames(1);
    }
    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(DesktopPad, ButtonsAndStickReachTheGamePadCodesWithYUp) {
    SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    // SDL's stick axis is negative when pushed up, while the engine expects up to be positive, so
    // -32767 has to come out near 1.
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed up
    pump();
    EXPECT_TRUE(input().getKeyDown(eng::joystickButton(2)));
    EXPECT_NEAR(input().padAxis(eng::PadAxis::LeftY), 1.0f, 0.01f);
    EXPECT_GT(input().getAxisRaw("Joypad Up-Down"), 0.9f);

    SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_X, SDL_RELEASED);
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, 0);
    // The stick is centred in the same step, so the -1 read from LeftX below can only come from
    // the d-pad.
    SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    pump();
    EXPECT_TRUE(input().getKeyUp(eng::joystickButton(2)));
    EXPECT_FLOAT_EQ(input().padAxis(eng::PadAxis::LeftX), -1.0f) << "the d-pad moves like the stick";
    EXPECT_FLOAT_EQ(input().padAxis(eng::PadAxis::LeftY), 0.0f);

    SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    pump();
    ASSERT_TRUE(input().getKey(eng::joystickButton(0)));
    // Unplugs the pad while A and d-pad left are still pressed. Both handles are reset at once so
    // that TearDown does not close or detach them a second time.
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(device_);
    device_ = -1;
    pump();
    EXPECT_FALSE(input().getKey(eng::joystickButton(0))) << "an unplugged pad lets go";
    // The d-pad was never released, so the axis returns to 0 only because the backend clears the
    // state of a removed pad.
    EXPECT_FLOAT_EQ(input().padAxis(eng::PadAxis::LeftX), 0.0f);
}

}  // namespace
