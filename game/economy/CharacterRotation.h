#pragma once
// CharacterRotation: turns the character shown on the selection screen about its upright axis:
// slowly by itself, or with the finger (the mouse on a desktop) dragged across the screen.
#include "engine/core/Component.h"

namespace yb {

class CharacterRotation : public eng::Component {
public:
    // Degrees turned in a frame: pixels dragged x speed x DragFactor x frame time, or, left
    // alone, speed x IdleFactor x frame time.
    static constexpr float DragFactor = -0.8f;
    static constexpr float IdleFactor = -0.1f;

    float speed = 2.0f;

    void update() override;
};

}  // namespace yb
