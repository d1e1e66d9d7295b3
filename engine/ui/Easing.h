#pragma once
// The standard easing curves: f(0) = 0 and f(1) = 1; back and elastic curves overshoot.
#include <optional>
#include <string_view>

namespace eng {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The curve's value at t (clamped to 0..1).
float evaluateEase(Ease ease, float t);
// "Linear", "OutBounce", ... (the enumerator's own name); empty for an unknown name.
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace eng
