#pragma once
// LevelFromInspector: one level of the level table: its briefing, times, continue price,
// rewards and failure texts, as authored with the scene.
#include <cstdint>
#include <string>
#include <vector>

namespace yb {

class ZRMap;

class LevelFromInspector {
public:
    LevelFromInspector() = default;
    // The table is authored with the scene, not read from the missions file: this reads nothing.
    explicit LevelFromInspector(const ZRMap*) {}

    std::string lvlNumber;
    std::string lvlBriefings;  // the objective shown on the level selection screen
    int32_t lvlMode = 0;
    float lvlTime = 0.0f;  // seconds
    float saveMeTime = 0.0f;  // seconds offered for a continue
    int32_t saveMeCost = 0;
    std::vector<int32_t> bonusList;  // cash, coins, XP
    std::vector<std::string> lvlFailedStrings;
};

}  // namespace yb
