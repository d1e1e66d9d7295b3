#pragma once
// Stage: one level of a mission in the missions file: briefing, times, position, rewards,
// failure texts, tasks and enemy set-up.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/data/LevelOrganiserMeta.h"
#include "game/data/Task.h"

namespace yb {

class Stage {
public:
    Stage() = default;
    // Null map: one log line and an empty stage. A number key holding a non-number raises
    // ZRMapError (the file is broken).
    Stage(const ZRMap* map, eng::Log& log);

    std::string stageBriefings;
    int32_t totalEnemies = 0;
    int32_t stageMode = 0;
    float fpsY = 0.0f;
    float rotationX = 0.0f;
    float stageTime = 0.0f;  // seconds
    float saveMeTime = 0.0f;  // seconds
    float timeForWaveGeneration = 0.0f;  // seconds
    float timeDecreasingFactor = 0.0f;
    eng::Vec3 playerPos{0.0f};
    int32_t bonus = 0;
    int32_t bonusCoins = 0;
    int32_t buyPrice = 0;
    int32_t saveMeCost = 0;
    std::vector<std::string> levelFailedStrings;
    std::vector<int32_t> bonusList;  // "gold", "cash", "xp", each only when present
    std::vector<Task> tasks;
    std::optional<LevelOrganiserMeta> levelOrganiserMeta;
};

}  // namespace yb
