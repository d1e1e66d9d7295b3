#pragma once
// ArmourGuard: the armour pack the player wears, in the fight. It takes half of every hit
// (the larger half) until the pack's armour value is used up; a pack worn through is gone.
#include <cstdint>

#include "game/fighting/health/DamageShield.h"

namespace yb {

class StoreManager;

class ArmourGuard : public DamageShield {
public:
    static constexpr int32_t ShareDivisor = 2;  // the armour takes 1/2 of a hit, rounded up

    int32_t absorb(int32_t damage) override;

private:
    StoreManager* wallet() const;
};

}  // namespace yb
