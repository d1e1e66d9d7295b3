#pragma once
// ScriptedInput: an input backend driven by code, for tests and the autoplay bot. Every call
// is queued and reaches the Input state at the next frame's sampling, in call order, as a
// person's presses would.
#include <vector>

#include "engine/input/InputBackend.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

namespace eng {

class ScriptedInput : public InputBackend {
public:
    void press(KeyCode k);
    void release(KeyCode k);
    // Down at the next sampling, up at the one after: held for exactly one frame.
    void tap(KeyCode k);
    void releaseAll();

    void setPadAxis(PadAxis a, float value);
    // The left stick, x right and y up, each -1..1.
    void setStick(Vec2 xy);

    // Pointer (pixels, origin bottom-left): position and mouse buttons.
    void pointerTo(Vec2 pixels);
    void mouseDown(int button = 0);
    void mouseUp(int button = 0);
    // Turns the wheel: y positive away from the player (up a list), x to the right.
    void scroll(Vec2 notches);

    void touchBegin(int fingerId, Vec2 pixels);
    void touchMove(int fingerId, Vec2 pixels);
    void touchEnd(int fingerId);
    void touchCancel(int fingerId);

    void poll(Input& input) override;

private:
    enum class Op : uint8_t { Key, Pad, Pointer, Scroll, TouchDown, TouchMove, TouchUp, TouchCancel, ReleaseAll };
    struct Command {
        Op op;
        int a = 0;     // key code, pad axis or finger id
        bool down = false;
        float value = 0.0f;
        Vec2 pos{0.0f};
    };
    Vec2 lastTouchPos(int fingerId) const;

    std::vector<Command> queue_, applying_;
    std::vector<KeyCode> releaseNext_, releasing_;
    std::vector<std::pair<int, Vec2>> touchPos_;  // last position given for each live finger
    std::vector<KeyCode> held_;                    // keys this script holds down
};

}  // namespace eng
