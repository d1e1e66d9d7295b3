/*
 * Tracks the steps of one achievement and keeps them in the preferences. The constructor takes
 * only the definition from a map; initializeModel then loads the saved state, which needs id to be
 * set, since the storage keys are built from it. After that, updateAchievementModel counts
 * matching events and marks completion.
 */
#include "game/retention/AchievementModel.h"

#include "engine/core/World.h"
#include "game/data/ZRMap.h"

namespace yb {

AchievementModel::AchievementModel(const ZRMap* map, eng::World& world) {
    // Without a map the fields keep their defaults and only a log line is written.
    if (!map) {
        world.log().info("Achievements :: achievementModelDetail :: constructor : achievementModelDetail map is null");
        return;
    }
    name = map->GetStringValueForKey("name", "");
    type = map->GetIntValueForKey("type", 1);
    details = map->GetStringValueForKey("details", "");
    totalSteps = map->GetIntValueForKey("totalSteps", 0);
}

// An id of 3 with "progress" gives "AchievementModel3progress"; changing this format would lose
// touch with progress already saved.
std::string AchievementModel::key(const char* what) const { return "AchievementModel" + std::to_string(id) + what; }

void AchievementModel::initializeModel(eng::World& world) {
    currentStep = getProgress(world);
    isCompleted = isAchievementCompleted(world);
    isClaimed = getIsClaimed(world);
}

int32_t AchievementModel::getProgress(eng::World& world) const { return world.prefs().getInt(key("progress"), 0); }
void AchievementModel::setProgress(eng::World& world, int32_t p) { world.prefs().setInt(key("progress"), p); }
bool AchievementModel::isAchievementCompleted(eng::World& world) const {
    return world.prefs().getInt(key("isCompleted"), 0) != 0;
}
bool AchievementModel::getIsClaimed(eng::World& world) const { return world.prefs().getInt(key("isClaimed"), 0) != 0; }

void AchievementModel::markComplete(eng::World& world) {
    isCompleted = true;
    world.prefs().setInt(key("isCompleted"), 1);
}

void AchievementModel::setClaimed(eng::World& world) { world.prefs().setInt(key("isClaimed"), 1); }

// Events are matched by type, not by id, so one event can advance several models of the same type.
void AchievementModel::updateAchievementModel(eng::World& world, int32_t reftype) {
    if (reftype != type) return;
    // Stops the count once complete, so currentStep does not run past the goal.
    if (isCompleted) {
        world.log().info(" achievement id : " + std::to_string(id) + " already Completed");
        return;
    }
    currentStep += 1;
    setProgress(world, currentStep);
    // With totalSteps at 3, the third matching event completes it; the step itself is already
    // saved by then.
    if (currentStep == totalSteps) markComplete(world);
}

}  // namespace yb
