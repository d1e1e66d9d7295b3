/*
 * Translates SDL key and controller button codes into the engine's KeyCode. keyCodeFor tries three
 * routes in turn: codes that carry over by value, a table of pairs, and function keys by position.
 * Neither lookup keeps state, and both answer KeyCode::None for anything unknown, which
 * SdlInput::key then ignores.
 */
#include "SdlKeyMap.h"

#include <iterator>

namespace app {

using eng::KeyCode;

namespace {

// One row of the lookup table. The search stops at the first match, so a second row for the same
// SDL key would never be reached, while several SDL keys may share one engine key.
struct KeyPair {
    SDL_Keycode sdl;
    KeyCode key;
};

// Keys whose SDL code is not their character code.
constexpr KeyPair kNamedKeys[] = {
    {SDLK_UP, KeyCode::UpArrow},       {SDLK_DOWN, KeyCode::DownArrow},     {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},   {SDLK_INSERT, KeyCode::Insert},      {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},          {SDLK_PAGEUP, KeyCode::PageUp},      {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_PAUSE, KeyCode::Pause},      {SDLK_CLEAR, KeyCode::Clear},        {SDLK_NUMLOCKCLEAR, KeyCode::Numlock},
    {SDLK_CAPSLOCK, KeyCode::CapsLock}, {SDLK_SCROLLLOCK, KeyCode::ScrollLock},
    {SDLK_RSHIFT, KeyCode::RightShift}, {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RALT, KeyCode::RightAlt},    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_KP_0, KeyCode::Keypad0},     {SDLK_KP_1, KeyCode::Keypad1},       {SDLK_KP_2, KeyCode::Keypad2},
    {SDLK_KP_3, KeyCode::Keypad3},     {SDLK_KP_4, KeyCode::Keypad4},       {SDLK_KP_5, KeyCode::Keypad5},
    {SDLK_KP_6, KeyCode::Keypad6},     {SDLK_KP_7, KeyCode::Keypad7},       {SDLK_KP_8, KeyCode::Keypad8},
    {SDLK_KP_9, KeyCode::Keypad9},     {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide}, {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus}, {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter}, {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_AC_BACK, KeyCode::Escape},   // a phone's back key, where SDL reports one
};

// Position matters here: keyCodeFor adds the index to KeyCode::F1, so the list must run without
// gaps or swaps and the engine's function keys must be numbered consecutively.
constexpr SDL_Keycode kFunctionKeys[] = {SDLK_F1, SDLK_F2,  SDLK_F3,  SDLK_F4,  SDLK_F5,  SDLK_F6,  SDLK_F7, SDLK_F8,
                                         SDLK_F9, SDLK_F10, SDLK_F11, SDLK_F12, SDLK_F13, SDLK_F14, SDLK_F15};

// Printable keys and the control characters the game knows keep their character code.
bool isCharacterKey(SDL_Keycode key) {
    // A key belongs in this list only if KeyCode gives it the same number as SDL, because
    // keyCodeFor casts it unchanged.
    switch (key) {
        case SDLK_BACKSPACE: case SDLK_TAB: case SDLK_RETURN: case SDLK_ESCAPE: case SDLK_SPACE:
        case SDLK_EXCLAIM: case SDLK_QUOTE: case SDLK_COMMA: case SDLK_MINUS: case SDLK_PERIOD:
        case SDLK_SLASH: case SDLK_SEMICOLON: case SDLK_EQUALS: case SDLK_LEFTBRACKET:
        case SDLK_BACKSLASH: case SDLK_RIGHTBRACKET: case SDLK_BACKQUOTE: case SDLK_DELETE:
            return true;
        default:
            // SDL names a letter key by its lower-case character, with or without Shift, so one
            // range of letters is enough.
            return (key >= SDLK_0 && key <= SDLK_9) || (key >= SDLK_a && key <= SDLK_z);
    }
}

}  // namespace

KeyCode keyCodeFor(SDL_Keycode key) {
    // SDLK_a is 97 and comes out as the KeyCode numbered 97.
    if (isCharacterKey(key)) return static_cast<KeyCode>(key);
    for (const KeyPair& p : kNamedKeys)
        if (p.sdl == key) return p.key;
    // SDLK_F5 sits at index 4 and gives F1 + 4.
    for (int i = 0; i < static_cast<int>(std::size(kFunctionKeys)); ++i)
        if (kFunctionKeys[i] == key) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i);
    return KeyCode::None;
}

KeyCode padButtonFor(SDL_GameControllerButton button) {
    // The d-pad ends in the default case on purpose: SdlInput::padButton handles those directions
    // before asking here, and SdlInput::removePad runs through all buttons, counting on None for
    // those without a number.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return eng::joystickButton(0);
        case SDL_CONTROLLER_BUTTON_B: return eng::joystickButton(1);
        case SDL_CONTROLLER_BUTTON_X: return eng::joystickButton(2);
        case SDL_CONTROLLER_BUTTON_Y: return eng::joystickButton(3);
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return eng::joystickButton(4);
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return eng::joystickButton(5);
        case SDL_CONTROLLER_BUTTON_BACK: return eng::joystickButton(6);
        case SDL_CONTROLLER_BUTTON_START: return eng::joystickButton(7);
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return eng::joystickButton(8);
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return eng::joystickButton(9);
        default: return KeyCode::None;
    }
}

}  // namespace app
