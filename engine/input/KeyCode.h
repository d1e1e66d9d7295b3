/*
 * Numbers keys, mouse buttons and pad buttons in one range, so that a code can index a flat
 * per-key table directly. KeyCodeCount sizes those tables, and the two helpers reach a numbered
 * button by adding it to the first code of its block.
 */
#pragma once
// Key codes in the classic engine numbering that the fight's data stores as integers
// (left arrow 276, Z 122, space 32, joystick button 0 = 330, ...).
#include <cstdint>

namespace eng {

// An enumerator without a value is one more than the one before it, so Alpha9 is 57, Z is 122 and
// Mouse6 is 329. The order within each run therefore matters, and the gaps between runs are codes
// without a name.
enum class KeyCode : int16_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Clear = 12,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Exclaim = 33,
    Quote = 39,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Semicolon = 59,
    Equals = 61,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod = 266,
    KeypadDivide = 267,
    KeypadMultiply = 268,
    KeypadMinus = 269,
    KeypadPlus = 270,
    KeypadEnter = 271,
    KeypadEquals = 272,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15,
    Numlock = 300,
    CapsLock = 301,
    ScrollLock = 302,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
    JoystickButton0 = 330, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4,
    JoystickButton5, JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9,
    JoystickButton10, JoystickButton11, JoystickButton12, JoystickButton13, JoystickButton14,
    JoystickButton15, JoystickButton16, JoystickButton17, JoystickButton18, JoystickButton19,
};

// One past the highest code: the size of the key tables.
inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::JoystickButton19) + 1;

// Nothing checks n: 0 to 19 name a button, so 3 gives 333, while 20 gives 350, which equals
// KeyCodeCount and lies past the key tables.
inline constexpr KeyCode joystickButton(int n) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + n);
}
// Valid for 0 to 6; 7 would give 330, which is JoystickButton0.
inline constexpr KeyCode mouseButton(int n) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + n); }

}  // namespace eng
