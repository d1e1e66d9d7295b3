#pragma once
// RetentionReports: how the rest of the game tells the daily tasks, the achievements and the
// games service what the player did. Every call skips what the run does not have.
#include <cstdint>

#include "engine/core/World.h"

namespace yb {

class RetentionReports {
public:
    static constexpr int32_t UpgradeBoughtTask = 4;
    static constexpr int32_t GunBoughtServiceAchievement = 4;

    // Every achievement of that type advances a step.
    static void achievement(eng::World& world, int32_t type);
    // The first task of that type on the current task day advances a step.
    static void todaysTask(eng::World& world, int32_t type);
    // Unlocks a games-service achievement by index (once).
    static void serviceAchievement(eng::World& world, int32_t index);
    static void submitScore(eng::World& world, int64_t score);

    // A weapon stat level was bought.
    static void upgradeBought(eng::World& world) { todaysTask(world, UpgradeBoughtTask); }
    // A gun was bought.
    static void gunBought(eng::World& world) { serviceAchievement(world, GunBoughtServiceAchievement); }
};

}  // namespace yb
