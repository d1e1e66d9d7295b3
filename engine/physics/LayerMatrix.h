#pragma once
// Which pairs of layers push each other and trigger: every pair does until told otherwise.
// Queries follow their mask only.
#include <cstddef>
#include <cstdint>

#include "engine/physics/Physics.h"

namespace eng {

class LayerMatrix {
public:
    // False when either layer is out of range (nothing changes).
    bool setIgnore(int a, int b, bool ignore) {
        if (!inRange(a) || !inRange(b)) return false;
        set(a, b, ignore);
        set(b, a, ignore);
        return true;
    }
    bool ignores(int a, int b) const { return inRange(a) && inRange(b) && !collide(a, b); }
    bool collide(int a, int b) const { return !((ignore_[static_cast<size_t>(a & 31)] >> (b & 31)) & 1u); }

private:
    static bool inRange(int layer) { return layer >= 0 && layer < Physics::LayerCount; }
    void set(int x, int y, bool ignore) {
        if (ignore) ignore_[x] |= 1u << y;
        else ignore_[x] &= ~(1u << y);
    }
    uint32_t ignore_[Physics::LayerCount] = {};
};

}  // namespace eng
