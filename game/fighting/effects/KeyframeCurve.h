#pragma once
// KeyframeCurve: a value over time given by keys and joined linearly, the shape an editor's
// curve field holds (camera shake offsets, the walk-on hint's pulse). Before the first key the
// first value holds, after the last key the last; an empty curve reads 0.
#include <initializer_list>
#include <vector>

namespace yb {

class KeyframeCurve {
public:
    struct Key {
        float time;
        float value;
    };

    KeyframeCurve() = default;
    KeyframeCurve(std::initializer_list<Key> keys);

    // Keys are kept sorted by time.
    void addKey(float time, float value);
    float Evaluate(float t) const;
    bool empty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace yb
