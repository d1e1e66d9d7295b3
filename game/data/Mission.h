#pragma once
// Mission: one mission of the missions file with its stages (the n-th stage is level n).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/data/Stage.h"

namespace yb {

class Mission {
public:
    Mission() = default;
    // Null map: one log line and an empty mission. A number key holding a non-number raises
    // ZRMapError (the file is broken).
    Mission(const ZRMap* map, eng::Log& log);

    std::string missionBriefings;
    int32_t missionBonusPoints = 0;
    int32_t isTimeDependent = 0;  // 0 or 1
    int32_t totalEnemies = 0;
    int32_t missionMode = 0;
    float fpsY = 0.0f;
    float timeForWaveGeneration = 0.0f;  // seconds
    float timeDecreasingFactor = 0.0f;
    eng::Vec3 playerPos{0.0f};
    std::vector<Stage> stages;
};

}  // namespace yb
