#pragma once
// InputManager: turns the keyboard, the game pad and the on-screen controls into the fight's
// two class-level events: a movement direction every frame (onInputEvent) and one INPUTACTION
// per press (onCombatInputEvent). Blocking is a shared flag (defendKeyDown) that the player
// polls. The events and the flag live in World state and outlive the component.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"
#include "game/fighting/scene/FightEvent.h"
#include "game/fighting/input/INPUTACTION.h"

namespace eng {
class Input;
class World;
}  // namespace eng

namespace yb {

class UIManager;

using InputEventHandler = FightEvent<eng::Vec2>;
using CombatInputEventHandler = FightEvent<INPUTACTION>;

class InputManager : public eng::Component {
public:
    static constexpr const char* TouchScreenControls = "TouchScreenControls";
    static constexpr const char* PadAxisX = "Joypad Left-Right";
    static constexpr const char* PadAxisY = "Joypad Up-Down";

    struct Shared {
        InputEventHandler onInputEvent;
        CombatInputEventHandler onCombatInputEvent;
        bool defendKeyDown = false;
    };
    static Shared& shared(eng::World& world);

    // Chosen on the first frame from the platform: touch on a phone, keys and pad on a desktop.
    // On a desktop they then follow the device in use: a mouse press or a finger in the fight
    // brings up the on-screen controls, a fight key or the pad puts them away again.
    bool UseKeyboardInput = false;
    bool UseJoypadInput = false;
    bool UseTouchScreenInput = false;

    eng::KeyCode Left = eng::KeyCode::LeftArrow;
    eng::KeyCode Right = eng::KeyCode::RightArrow;
    eng::KeyCode Up = eng::KeyCode::UpArrow;
    eng::KeyCode Down = eng::KeyCode::DownArrow;
    eng::KeyCode PunchKey = eng::KeyCode::Z;
    eng::KeyCode KickKey = eng::KeyCode::X;
    eng::KeyCode DefendKey = eng::KeyCode::C;
    eng::KeyCode JumpKey = eng::KeyCode::Space;
    // A desktop keyboard and pad have no on-screen power punch button, so they get a key of their own.
    eng::KeyCode PowerPunchKey = eng::KeyCode::V;
    eng::KeyCode JoypadPunch = eng::joystickButton(2);
    eng::KeyCode JoypadKick = eng::joystickButton(3);
    eng::KeyCode JoypadDefend = eng::joystickButton(1);
    eng::KeyCode JoypadJump = eng::joystickButton(0);
    eng::KeyCode JoypadPowerPunch = eng::joystickButton(5);  // right shoulder

    eng::Ref<UIManager> _UIManager;
    eng::Vec2 dir{0.0f};  // written by the keys, the pad or the on-screen stick
    bool TouchScreenActive = false;

    // Raise the events if anyone listens.
    static void InputEvent(eng::World& world, eng::Vec2 direction);
    static void CombatInputEvent(eng::World& world, INPUTACTION action);
    static void OnDefendButtonPress(eng::World& world, bool state);
    static bool isDefendKeyDown(eng::World& world);

    // Raises the frame's movement event and shows or hides the touch controls screen.
    void EnableDisableTouchScrn(bool state);

    void awake() override;
    void start() override;
    void update() override;

private:
    void readKeyBindings();
    void followDeviceInUse(const eng::Input& in);
    bool keysOrPadPressed(const eng::Input& in) const;
    bool anyMoveKeyHeld(const eng::Input& in) const;
    void keyboardInput(const eng::Input& in, Shared& shared);
    void joypadInput(const eng::Input& in, Shared& shared);
    void raiseMove(Shared& shared, eng::Vec2 direction);
    void raiseAction(Shared& shared, INPUTACTION action);

    // The world's events and input layer, kept: both live as long as the world.
    Shared& events();
    Shared* shared_ = nullptr;
    const eng::Input* input_ = nullptr;
    // The pad axes by id, looked up again while the input layer lacks them.
    int padAxisX_ = -1;
    int padAxisY_ = -1;
    bool desktop_ = false;
};

}  // namespace yb
