/*
 * Sorts colour keys by time as they arrive and blends linearly between the two that enclose the
 * asked time; outside the keys the nearest end colour holds.
 */
#include "game/fighting/effects/ColorGradient.h"

#include <algorithm>

namespace yb {

ColorGradient::ColorGradient(std::initializer_list<Key> keys) {
    for (const Key& k : keys) addKey(k.time, k.color);
}

void ColorGradient::addKey(float time, const eng::Vec4& color) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    keys_.insert(at, Key{time, color});
}

eng::Vec4 ColorGradient::Evaluate(float t) const {
    if (keys_.empty()) return eng::Vec4(1.0f);
    if (t <= keys_.front().time) return keys_.front().color;
    if (t >= keys_.back().time) return keys_.back().color;
    // Here t lies strictly between the first and last key, so both neighbours exist: with keys at
    // 0.2 and 0.6, 0.3 takes a quarter of the later colour.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.color;
    return glm::mix(a.color, b.color, (t - a.time) / span);
}

}  // namespace yb
