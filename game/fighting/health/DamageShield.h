#pragma once
// DamageShield: something a fighter wears that takes part of the hits aimed at him (the
// player's armour). The player's combat asks the shield on its object, if any, before the
// damage reaches the health.
#include <cstdint>

#include "engine/core/Component.h"

namespace yb {

class DamageShield : public eng::Component {
public:
    // The part of `damage` the shield takes, 0..damage.
    virtual int32_t absorb(int32_t damage) = 0;
};

}  // namespace yb
