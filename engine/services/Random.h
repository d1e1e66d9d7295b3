#pragma once
// Seeded random generator (xoshiro128**), identical on every platform for the same seed.
#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);
    uint32_t next();
    // Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max] (both ends inclusive).
    float range(float min, float max);
    // Uniform float in [0, 1].
    float value();

private:
    uint32_t s_[4];
};

}  // namespace eng
