#pragma once
// MissionsFromInspector: one mission of the level table with its levels (position 0 is level 1).
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/LevelFromInspector.h"

namespace yb {

class MissionsFromInspector {
public:
    MissionsFromInspector() = default;
    // The table is authored with the scene, not read from the missions file: this reads nothing.
    explicit MissionsFromInspector(const ZRMap*) {}

    // Level lvlId (1-based), or null when there is no such level.
    const LevelFromInspector* GetLevelFromInspector(int32_t lvlId) const;

    std::string missionNumber;
    std::string missionBriefings;
    int32_t missionBonusPoints = 0;
    std::vector<LevelFromInspector> levels;
};

}  // namespace yb
