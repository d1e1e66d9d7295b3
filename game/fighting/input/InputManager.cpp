/*
 * Turns keyboard, pad and touch play into two World-wide events, a move direction and a combat
 * action, plus a held block flag. On a desktop each frame first settles which device is in use,
 * then reads the keyboard before the pad, and last raises the direction once more and shows or
 * hides the touch controls. The static senders work on the same shared state, so other code can
 * feed input without holding an instance. The direction is kept in dir between these steps and
 * between frames.
 */
#include "game/fighting/input/InputManager.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/DesktopSettings.h"
#include "game/fighting/screens/UIManager.h"

namespace yb {

namespace {
eng::Vec2 normalisedOrZero(eng::Vec2 v) {
    // A zero vector has no direction, and dividing it by its length would give NaN.
    const float len = glm::length(v);
    return len > 0.0f ? v / len : eng::Vec2(0.0f);
}
}  // namespace

InputManager::Shared& InputManager::shared(eng::World& world) { return world.state<Shared>(); }

void InputManager::InputEvent(eng::World& world, eng::Vec2 direction) {
    auto& ev = shared(world).onInputEvent;
    if (ev.hasListeners()) ev.raise(direction);
}

void InputManager::CombatInputEvent(eng::World& world, INPUTACTION action) {
    auto& ev = shared(world).onCombatInputEvent;
    if (ev.hasListeners()) ev.raise(action);
}

void InputManager::OnDefendButtonPress(eng::World& world, bool state) { shared(world).defendKeyDown = state; }

bool InputManager::isDefendKeyDown(eng::World& world) { return shared(world).defendKeyDown; }

// The input layer samples at the start of each frame once it exists.
void InputManager::awake() { input_ = &eng::Input::of(world()); }

InputManager::Shared& InputManager::events() {
    // Looked up once and kept, so later frames skip the search in the World's state.
    if (!shared_) shared_ = &shared(world());
    return *shared_;
}

void InputManager::start() {
    _UIManager = UIManager::find(world());
    desktop_ = !world().app().isMobile();
    // Without a desktop this choice stands, as update follows device changes only when desktop_ is
    // set.
    UseTouchScreenInput = !desktop_;
    UseKeyboardInput = desktop_;
    UseJoypadInput = desktop_;
    // Read at start and not each frame, so update does not notice a key that is rebound later.
    if (desktop_) readKeyBindings();
}

// The keys the player chose in the settings (the controls table's defaults otherwise).
void InputManager::readKeyBindings() {
    eng::World& w = world();
    Left = DesktopSettings::key(w, FightAction::Left);
    Right = DesktopSettings::key(w, FightAction::Right);
    Up = DesktopSettings::key(w, FightAction::Up);
    Down = DesktopSettings::key(w, FightAction::Down);
    PunchKey = DesktopSettings::key(w, FightAction::Punch);
    KickKey = DesktopSettings::key(w, FightAction::Kick);
    DefendKey = DesktopSettings::key(w, FightAction::Block);
    JumpKey = DesktopSettings::key(w, FightAction::Jump);
    PowerPunchKey = DesktopSettings::key(w, FightAction::PowerPunch);
}

bool InputManager::keysOrPadPressed(const eng::Input& in) const {
    // In most frames no key at all went down, ours neither.
    if (in.anyKeyDown())
        for (eng::KeyCode k : {Left, Right, Up, Down, PunchKey, KickKey, DefendKey, JumpKey, PowerPunchKey, JoypadPunch,
                               JoypadKick, JoypadDefend, JoypadJump, JoypadPowerPunch})
            if (in.getKeyDown(k)) return true;
    // Any deflection other than exactly 0 counts as pad use. The axis ids must be resolved by now,
    // which followDeviceInUse does before it calls this.
    return in.getAxisRaw(padAxisX_) != 0.0f || in.getAxisRaw(padAxisY_) != 0.0f;
}

bool InputManager::anyMoveKeyHeld(const eng::Input& in) const {
    return in.getKey(Left) || in.getKey(Right) || in.getKey(Up) || in.getKey(Down);
}

// A press with a walking key held stays keyboard play: the click was a button of the HUD.
void InputManager::followDeviceInUse(const eng::Input& in) {
    if (padAxisX_ < 0) padAxisX_ = in.axisId(PadAxisX);
    if (padAxisY_ < 0) padAxisY_ = in.axisId(PadAxisY);
    // Starts from the present choice, so a frame without input changes nothing. A key or pad press
    // wins over a touch in the same frame.
    bool touch = UseTouchScreenInput;
    if (keysOrPadPressed(in)) touch = false;
    else if ((in.touchCount() > 0 || in.getMouseButtonDown(0)) && !anyMoveKeyHeld(in)) touch = true;
    UseTouchScreenInput = touch;
    UseKeyboardInput = !touch;
    UseJoypadInput = !touch;
}

void InputManager::raiseMove(Shared& shared, eng::Vec2 direction) {
    if (shared.onInputEvent.hasListeners()) shared.onInputEvent.raise(direction);
}

void InputManager::raiseAction(Shared& shared, INPUTACTION action) {
    if (shared.onCombatInputEvent.hasListeners()) shared.onCombatInputEvent.raise(action);
}

void InputManager::update() {
    if (!input_) input_ = &eng::Input::of(world());
    const eng::Input& in = *input_;
    Shared& sh = events();
    if (desktop_) followDeviceInUse(in);
    // The keyboard goes first because it overwrites dir and the block flag, which joypadInput then
    // keeps or adds to.
    if (UseKeyboardInput) keyboardInput(in, sh);
    if (UseJoypadInput) joypadInput(in, sh);
    EnableDisableTouchScrn(UseTouchScreenInput);
}

void InputManager::keyboardInput(const eng::Input& in, Shared& sh) {
    // With opposite keys held, Right wins over Left and Down over Up. Right and Up together give
    // (1, 1), which is raised unscaled here.
    const float x = in.getKey(Right) ? 1.0f : in.getKey(Left) ? -1.0f : 0.0f;
    const float y = in.getKey(Down) ? -1.0f : in.getKey(Up) ? 1.0f : 0.0f;
    dir = {x, y};
    // Raised with (0, 0) too, which is how listeners learn that the keys were let go.
    raiseMove(sh, dir);
    if (in.getKeyDown(PunchKey)) raiseAction(sh, INPUTACTION::PUNCH);
    if (in.getKeyDown(KickKey)) raiseAction(sh, INPUTACTION::KICK);
    if (in.getKeyDown(JumpKey)) raiseAction(sh, INPUTACTION::JUMP);
    if (in.getKeyDown(PowerPunchKey)) raiseAction(sh, INPUTACTION::POWERPUNCH1);
    // Written every frame the keyboard is on, so letting go of the key ends the block.
    sh.defendKeyDown = in.getKey(DefendKey);
}

// With the keyboard also on (a desktop), a stick at rest leaves the keys' direction and block
// in place, so that neither device cancels the other within a frame.
void InputManager::joypadInput(const eng::Input& in, Shared& sh) {
    if (padAxisX_ < 0) padAxisX_ = in.axisId(PadAxisX);
    if (padAxisY_ < 0) padAxisY_ = in.axisId(PadAxisY);
    const eng::Vec2 stick{in.getAxis(padAxisX_), in.getAxis(padAxisY_)};
    const bool stickAtRest = stick == eng::Vec2(0.0f);
    // Only the stick's direction counts, not how far it is pushed: (0.3, 0.4) has length 0.5 and
    // becomes (0.6, 0.8). With the keyboard off, a resting stick sets dir to zero.
    if (!(UseKeyboardInput && stickAtRest)) dir = normalisedOrZero(stick);
    raiseMove(sh, dir);
    if (in.getKeyDown(JoypadPunch)) raiseAction(sh, INPUTACTION::PUNCH);
    if (in.getKeyDown(JoypadKick)) raiseAction(sh, INPUTACTION::KICK);
    if (in.getKeyDown(JoypadPowerPunch)) raiseAction(sh, INPUTACTION::POWERPUNCH1);
    // Held, not pressed: the jump ignores repeats while airborne.
    if (in.getKey(JoypadJump)) raiseAction(sh, INPUTACTION::JUMP);
    const bool padDefend = in.getKey(JoypadDefend);
    // keyboardInput has just rewritten the flag, so adding the pad's state cannot leave it stuck.
    // With the keyboard off, the pad's state replaces the flag, or a released button would keep
    // blocking.
    sh.defendKeyDown = UseKeyboardInput ? (sh.defendKeyDown || padDefend) : padDefend;
}

void InputManager::EnableDisableTouchScrn(bool state) {
    // Runs every frame, whatever `state` is, and comes after the device readers, so a diagonal (1,
    // 1) from the keys is followed by about (0.71, 0.71).
    raiseMove(events(), normalisedOrZero(dir));
    UIManager* ui = _UIManager.get();
    if (!ui) return;
    // TouchScreenActive holds what was last asked of the screens, so the controls are opened or
    // closed once per change and not every frame.
    if (state && !TouchScreenActive) {
        ui->ShowMenuWithOutCLosing(TouchScreenControls);
        TouchScreenActive = true;
    } else if (!state && TouchScreenActive) {
        TouchScreenActive = false;
        ui->CloseMenu(TouchScreenControls);
    }
}

}  // namespace yb
