/*
 * Keeps value keys ordered by time, so that Evaluate can find the pair around a time by binary
 * search and interpolate between them.
 */
#include "game/fighting/effects/KeyframeCurve.h"

#include <algorithm>

namespace yb {

KeyframeCurve::KeyframeCurve(std::initializer_list<Key> keys) {
    for (const Key& k : keys) addKey(k.time, k.value);
}

void KeyframeCurve::addKey(float time, float value) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    keys_.insert(at, Key{time, value});
}

float KeyframeCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // Keys (0, 2) and (4, 10) read at time 1 give 2 + 8 * 0.25 = 4.
    return a.value + (b.value - a.value) * ((t - a.time) / span);
}

}  // namespace yb
