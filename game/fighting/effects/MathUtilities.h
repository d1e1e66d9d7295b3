#pragma once
// MathUtilities: easing interpolations the fight's pushes, blinks and panels use.
namespace yb {

class MathUtilities {
public:
    // a + (b - a) * sin(v * pi / 2): fast start, soft end.
    static float Sinerp(float a, float b, float v);
    // a + (b - a) * (1 - cos(v * pi / 2)): soft start, fast end.
    static float Coserp(float a, float b, float v);
    // a + (b - a) * smoothstep(v): soft at both ends.
    static float CoSinLerp(float a, float b, float v);
};

}  // namespace yb
