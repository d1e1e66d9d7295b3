/*
 * Queues SDL input events in take() and replays them in arrival order into eng::Input when poll()
 * runs. Keyboard keys, mouse buttons and most pad buttons pass through key(), which remembers what
 * is down so that losing the window's focus can release it. The mouse's left button also acts as a
 * finger, while real fingers get numbered slots that stay fixed for the length of a touch.
 * Positions reach the engine in drawable pixels with y pointing up.
 */
#include "SdlInput.h"

#include <algorithm>

#include "SdlKeyMap.h"
#include "engine/input/Input.h"

namespace app {

namespace {

constexpr int kMouseFinger = 0;
constexpr float kAxisScale = 1.0f / 32767.0f;  // SDL axis units to -1..1

}  // namespace

SdlInput::SdlInput(SDL_Window* window) : window_(window) {
    // SDL announces pads that are already plugged in with device-added events too, so addPad is
    // the one place that opens them.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlInput::~SdlInput() {
    // Controllers have to be closed while their subsystem is still running; quitting it first
    // would leave these handles dangling.
    for (Pad& p : pads_) SDL_GameControllerClose(p.controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Nothing reaches the engine here. The cases must stay in step with apply(), where a queued event
// without a case is silently dropped.
bool SdlInput::take(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: case SDL_KEYUP:
        case SDL_MOUSEMOTION: case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN: case SDL_FINGERUP: case SDL_FINGERMOTION:
        case SDL_CONTROLLERDEVICEADDED: case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN: case SDL_CONTROLLERBUTTONUP: case SDL_CONTROLLERAXISMOTION:
            pending_.push_back(e);
            return true;
        case SDL_WINDOWEVENT:
            // Keys let go while another window had the focus would otherwise stay held.
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            pending_.push_back(e);
            return true;
        default:
            return false;
    }
}

void SdlInput::poll(eng::Input& input) {
    for (const SDL_Event& e : pending_) apply(input, e);
    pending_.clear();
}

void SdlInput::apply(eng::Input& input, const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat arrives as further key-down events; passing those on would look like
            // fresh presses.
            if (!e.key.repeat) key(input, keyCodeFor(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events under this id. The same touch comes in as
            // finger events, so it would count twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input.feedMousePosition(windowToPixels(input, e.motion.x, e.motion.y));
            // A hovering mouse is no touch: the finger moves only between left button down and up.
            if (mouseTouching_) input.feedTouchMove(kMouseFinger, windowToPixels(input, e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const eng::Vec2 at = windowToPixels(input, e.button.x, e.button.y);
            // The position goes first, so the press is fed with the pointer already at the clicked
            // spot.
            input.feedMousePosition(at);
            // SDL numbers left 1, middle 2, right 3; the engine left 0, right 1, middle 2.
            const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            key(input, eng::mouseButton(button), down);
            if (button != 0) break;
            if (down) input.feedTouchDown(kMouseFinger, at);
            else input.feedTouchUp(kMouseFinger, at);
            mouseTouching_ = down;
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // "Natural" scrolling reports the wheel turned the other way round.
            const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.feedMouseScroll({sign * static_cast<float>(e.wheel.x), sign * static_cast<float>(e.wheel.y)});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a finger going down may claim a slot. Moves and releases of a finger that never
            // got one yield -1 and are ignored.
            const int slot = fingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            const eng::Vec2 at = normalizedToPixels(input, e.tfinger.x, e.tfinger.y);
            const int id = slot + 1;
            if (e.type == SDL_FINGERDOWN) input.feedTouchDown(id, at);
            else if (e.type == SDL_FINGERMOTION) input.feedTouchMove(id, at);
            else {
                input.feedTouchUp(id, at);
                // The slot is marked free rather than erased, because erasing would renumber the
                // fingers behind it in the middle of their touch.
                fingers_[static_cast<size_t>(slot)].used = false;
            }
            break;
        }
        // SDL gives a device index when a pad is added but an instance id when one is removed,
        // hence the different parameters.
        case SDL_CONTROLLERDEVICEADDED: addPad(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: removePad(input, e.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: padButton(input, e.cbutton); break;
        case SDL_CONTROLLERAXISMOTION: padAxis(input, e.caxis); break;
        // take() queues no window event other than focus loss, so the subtype needs no second
        // check.
        case SDL_WINDOWEVENT: releaseAll(input); break;
        default: break;
    }
}

// held_ lists each key once, however often it is reported down. The engine is told in either case,
// even if nothing changed.
void SdlInput::key(eng::Input& input, eng::KeyCode k, bool down) {
    if (k == eng::KeyCode::None) return;
    auto it = std::find(held_.begin(), held_.end(), k);
    if (down && it == held_.end()) held_.push_back(k);
    if (!down && it != held_.end()) held_.erase(it);
    input.feedKey(k, down);
}

void SdlInput::releaseAll(eng::Input& input) {
    // Feeds the engine directly, since key() would erase from held_ while this loop walks it. Pad
    // buttons are in the list as well.
    for (eng::KeyCode k : held_) input.feedKey(k, false);
    held_.clear();
    if (mouseTouching_) input.feedTouchCancel(kMouseFinger);
    mouseTouching_ = false;
}

void SdlInput::padButton(eng::Input& input, const SDL_ControllerButtonEvent& b) {
    Pad* pad = findPad(b.which);
    if (!pad) return;
    const bool down = b.state == SDL_PRESSED;
    const auto button = static_cast<SDL_GameControllerButton>(b.button);
    // A release stores 0 for the direction, which hands the axis back to the stick in feedStick.
    const int sign = down ? 1 : 0;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: pad->dpadX = -sign; break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: pad->dpadX = sign; break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: pad->dpadY = sign; break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: pad->dpadY = -sign; break;
        default: key(input, padButtonFor(button), down); return;
    }
    feedStick(input, *pad);
}

void SdlInput::padAxis(eng::Input& input, const SDL_ControllerAxisEvent& a) {
    Pad* pad = findPad(a.which);
    if (!pad) return;
    // SDL's range is lopsided: -32768 scales to slightly below -1, so the clamp trims it.
    const float v = std::clamp(static_cast<float>(a.value) * kAxisScale, -1.0f, 1.0f);
    switch (a.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: pad->stick.x = v; feedStick(input, *pad); break;
        case SDL_CONTROLLER_AXIS_LEFTY: pad->stick.y = -v; feedStick(input, *pad); break;  // SDL's y points down
        case SDL_CONTROLLER_AXIS_RIGHTX: input.feedPadAxis(eng::PadAxis::RightX, v); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: input.feedPadAxis(eng::PadAxis::RightY, -v); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: input.feedPadAxis(eng::PadAxis::LeftTrigger, std::max(v, 0.0f)); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: input.feedPadAxis(eng::PadAxis::RightTrigger, std::max(v, 0.0f)); break;
        default: break;
    }
}

// A held d-pad direction wins over the stick on its axis.
void SdlInput::feedStick(eng::Input& input, const Pad& pad) {
    // With the d-pad held right and the stick at (-0.4, 0.7), the engine gets (1, 0.7). The
    // stick's own value stays stored, so letting go of the d-pad restores it.
    input.feedPadAxis(eng::PadAxis::LeftX, pad.dpadX != 0 ? static_cast<float>(pad.dpadX) : pad.stick.x);
    input.feedPadAxis(eng::PadAxis::LeftY, pad.dpadY != 0 ? static_cast<float>(pad.dpadY) : pad.stick.y);
}

void SdlInput::addPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    // The device index shifts as pads come and go; the instance id stays with this connection and
    // is what later events carry.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (findPad(id)) {
        // Opening a pad that is already open only raises SDL's reference count, so this close
        // balances it and leaves the first handle usable.
        SDL_GameControllerClose(c);
        return;
    }
    pads_.push_back({c, id});
}

// An unplugged pad lets go of everything it held.
void SdlInput::removePad(eng::Input& input, SDL_JoystickID id) {
    Pad* pad = findPad(id);
    if (!pad) return;
    SDL_GameControllerClose(pad->controller);
    // The pointer's distance from the start of the array is the index. From here on `pad` must not
    // be used.
    pads_.erase(pads_.begin() + (pad - pads_.data()));
    // Releases go out for every button, pressed or not; the d-pad maps to None, which key() skips.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        key(input, padButtonFor(static_cast<SDL_GameControllerButton>(b)), false);
    for (int a = 0; a < static_cast<int>(eng::PadAxis::Count); ++a) input.feedPadAxis(static_cast<eng::PadAxis>(a), 0.0f);
}

// The pointer holds only until pads_ next grows or shrinks.
SdlInput::Pad* SdlInput::findPad(SDL_JoystickID id) {
    for (Pad& p : pads_)
        if (p.id == id) return &p;
    return nullptr;
}

// Real fingers get ids 1 and up, so they never clash with the mouse's finger 0.
int SdlInput::fingerSlot(SDL_FingerID finger, bool create) {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].used && fingers_[i].id == finger) return static_cast<int>(i);
    if (!create) return -1;
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (!fingers_[i].used) {
            fingers_[i] = {finger, true};
            return static_cast<int>(i);
        }
    // One id is set aside for the mouse. If MaxTouches were 5, four slots could exist, with ids 1
    // to 4, and a fifth finger would be refused.
    if (fingers_.size() + 1 >= static_cast<size_t>(eng::Input::MaxTouches)) return -1;
    fingers_.push_back({finger, true});
    return static_cast<int>(fingers_.size() - 1);
}

void SdlInput::drawableSize(const eng::Input& input, int& width, int& height) const {
    width = input.screenWidth();
    height = input.screenHeight();
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

// Window points (origin top-left) to drawable pixels with the origin bottom-left.
eng::Vec2 SdlInput::windowToPixels(const eng::Input& input, int x, int y) const {
    // For an 800x600 window with a 1600x1200 drawable, the point (100, 50) becomes (200, 1100).
    // Without a window the scale is 1 and only y is flipped. The lower limit of 1 below keeps a
    // zero-sized window from dividing by zero.
    int dw = 1, dh = 1;
    drawableSize(input, dw, dh);
    int ww = dw, wh = dh;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
    return {static_cast<float>(x) * sx, static_cast<float>(dh) - static_cast<float>(y) * sy};
}

eng::Vec2 SdlInput::normalizedToPixels(const eng::Input& input, float x, float y) const {
    int dw = 1, dh = 1;
    drawableSize(input, dw, dh);
    // SDL reports fingers as 0..1 fractions from the top left: (0.25, 0.25) on 1600x1200 becomes
    // (400, 900).
    return {x * static_cast<float>(dw), (1.0f - y) * static_cast<float>(dh)};
}

}  // namespace app
