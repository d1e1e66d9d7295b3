#pragma once
// ColorGradient: colours over 0..1 joined linearly, the shape an editor's gradient field holds
// (the game-over text's colour cycle). An empty gradient reads white.
#include <initializer_list>
#include <vector>

#include "engine/math/Math.h"

namespace yb {

class ColorGradient {
public:
    struct Key {
        float time;
        eng::Vec4 color;
    };

    ColorGradient() = default;
    ColorGradient(std::initializer_list<Key> keys);

    void addKey(float time, const eng::Vec4& color);
    eng::Vec4 Evaluate(float t) const;

private:
    std::vector<Key> keys_;
};

}  // namespace yb
