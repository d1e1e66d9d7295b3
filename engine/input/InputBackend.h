#pragma once
// Where input comes from: the desktop client's SDL window, or a script (tests, autoplay bot).
// Once per frame, before anything reads input, the Input state asks its backend to report
// what happened since the last frame through Input's feed operations.
namespace eng {

class Input;

// Game-pad axes, each in -1..1: stick x positive to the right, stick y positive up
// (a backend whose device reports y down flips it), triggers 0..1.
enum class PadAxis : int { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

class InputBackend {
public:
    virtual ~InputBackend() = default;
    // Report key, button, pad, pointer and touch changes with Input's feed* operations.
    virtual void poll(Input& input) = 0;
};

}  // namespace eng
