#pragma once
// LevelEnemiesMeta: one enemy group of a stage: how many enemies, how many stand in the arena
// at the start, how many waves, the enemy models, and the per-wave counts. In the shipped file
// initialMeta holds the group's regular fighter, wavesMeta a stronger one (a boss) that takes
// the last place of the last wave, and both count lists have one entry per wave (0 allowed):
// enemiesInWave the fighters of the wave, waveGenerationCount how many of them come at once.
#include <cstdint>
#include <vector>

#include "game/data/EnemyModelMeta.h"

namespace yb {

class LevelEnemiesMeta {
public:
    LevelEnemiesMeta() = default;
    // Null map: one log line and an empty group.
    LevelEnemiesMeta(const ZRMap* map, eng::Log& log);

    int32_t enemiesCount = 0;
    int32_t initialCount = 0;
    int32_t totalWaves = 0;
    std::vector<EnemyModelMeta> initialMeta;
    std::vector<EnemyModelMeta> wavesMeta;
    std::vector<int32_t> waveGenerationCount;
    std::vector<int32_t> enemiesInWaveArray;
};

}  // namespace yb
