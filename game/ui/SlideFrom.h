#pragma once
// The side of the screen a menu element slides in from, and where it waits before it slides.
#include <cstdint>

#include "engine/math/Math.h"

namespace yb {

enum class SlideFrom : int32_t { Left = 0, Right = 1, Top = 2, Buttom = 3 };

// The waiting place off screen: `home` moved offX to the side or offY above or below.
inline eng::Vec2 slideOffset(SlideFrom from, eng::Vec2 home, float offX, float offY) {
    switch (from) {
        case SlideFrom::Left: return {-offX, home.y};
        case SlideFrom::Right: return {offX, home.y};
        case SlideFrom::Top: return {home.x, offY};
        case SlideFrom::Buttom: return {home.x, -offY};
    }
    return home;
}

}  // namespace yb
