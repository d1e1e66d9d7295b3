#pragma once
// LevelOrganiserMeta: the enemy set-up of a stage, by enemy group. The shipped missions file
// gives each kind of fighter its own group: "soldierEnemies" the quick thugs (model id "0"),
// "tankEnemies" the blockers ("1"), "heliEnemies" the heavy hitters ("2"). A wave of the stage
// is made of every group's count for that wave.
#include <cstdint>
#include <optional>

#include "game/data/LevelEnemiesMeta.h"

namespace yb {

class LevelOrganiserMeta {
public:
    LevelOrganiserMeta() = default;
    // Null map: one log line and an empty record.
    LevelOrganiserMeta(const ZRMap* map, eng::Log& log);

    // Kept for callers of the file format; it copies nothing.
    void copyLevelOrganiserMeta(const LevelOrganiserMeta&) {}

    bool shouldReadMeta = false;
    int32_t totalEnemies = 0;
    std::optional<LevelEnemiesMeta> soldiersMeta;
    std::optional<LevelEnemiesMeta> tankEnemies;
    std::optional<LevelEnemiesMeta> heliEnemies;
    std::optional<LevelEnemiesMeta> humveeEnemies;  // no key of the file fills it
};

}  // namespace yb
