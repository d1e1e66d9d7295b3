#pragma once
// ZrGameDataLoaderInspector: the level table (missions, their levels, briefings and rewards)
// placed with a scene. The level selection, scoring and level-complete screens read a level's
// briefing and rewards here, through the hub's zrGameDataLoader. Long-lived: the first copy
// registers and survives scene changes, later copies remove themselves at once.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/MissionsFromInspector.h"

namespace yb {

class ZrGameDataLoaderInspector : public eng::Component {
public:
    // Mission mId (1-based), or null when there is no such mission.
    const MissionsFromInspector* GetMissionWithIndex(int32_t mId) const;
    // Level lvl of mission m, or null when either is missing.
    const LevelFromInspector* level(int32_t m, int32_t lvl) const;

    void awake() override;

    std::vector<MissionsFromInspector> mission;  // position 0 is mission 1
};

}  // namespace yb
