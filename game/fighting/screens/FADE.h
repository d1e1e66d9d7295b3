#pragma once
// FADE: which way the full-screen fader runs.
#include <cstdint>

namespace yb {

enum class FADE : int32_t {
    FadeIn = 0,   // from covered to clear
    FadeOut = 1,  // from clear to covered
};

}  // namespace yb
