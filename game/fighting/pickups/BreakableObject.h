#pragma once
// BreakableObject: a prop that reacts to blows (crates, barrels): a sound, broken remains, a
// chance of a drop, bonus points, and optionally its own removal. It has no hit points, so
// every blow does all of this again.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/Resources.h"
#include "game/fighting/health/DamageObject.h"
#include "game/fighting/health/IDamagable.h"

namespace yb {

class BreakableObject : public eng::Component, public IDamagable<DamageObject> {
public:
    static constexpr float DropUpSpeed = 8.0f;      // m/s, a dropped item pops up
    static constexpr int32_t MinBonusPoints = 5;    // destruction points, inclusive
    static constexpr int32_t MaxBonusPoints = 14;

    std::string hitSFX;
    eng::Template destroyedGO;
    bool orientToImpactDir = false;
    eng::Template spawnItem;
    float spawnChance = 100.0f;  // percent
    bool destroyOnHit = false;

    void Hit(const DamageObject& d) override;

    void start() override;
};

}  // namespace yb
