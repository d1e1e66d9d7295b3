#pragma once
// One finger on the screen, as the input layer reports it for the current frame.
#include "engine/math/Math.h"

namespace eng {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};       // screen pixels, origin at the bottom-left corner, y up
    Vec2 deltaPosition{0.0f};  // movement since the previous frame, in pixels
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace eng
