#pragma once
// BonusItem: one slice of the prize wheel: the prize it pays, its weight and where it sits.
#include <cstdint>

namespace yb {

struct BonusItem {
    int32_t ID = 0;                  // prize id
    float ProbabilityPercent = 0.0f;  // weight, in percent
    float Angle = 0.0f;               // the slice's place on the wheel, degrees

    float Percent() const { return ProbabilityPercent / 100.0f; }
    bool operator<(const BonusItem& o) const { return Percent() < o.Percent(); }
};

}  // namespace yb
