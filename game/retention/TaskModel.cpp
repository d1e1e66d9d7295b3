/*
 * Holds one task's definition and its progress, with a copy of the progress in the preferences.
 * The constructor reads the definition, initializeModel must then bind the day and load the stored
 * state, and updateTaskModel counts matching events until the task completes. Claiming is a
 * separate last step that also tells the current day's group.
 */
#include "game/retention/TaskModel.h"

#include "engine/core/World.h"
#include "game/core/GameController.h"
#include "game/data/ZRMap.h"
#include "game/retention/DailyTaskGroup.h"
#include "game/retention/DailyTaskManager.h"

namespace yb {

TaskModel::TaskModel(const ZRMap* map, eng::World& world) {
    if (!map) {
        // The task keeps its field defaults: type 1, no name and no steps.
        world.log().info("Daily Task :: Task Model :: constructor : Task Model map is null");
        return;
    }
    name = map->GetStringValueForKey("name", "");
    type = map->GetIntValueForKey("type", 1);
    details = map->GetStringValueForKey("details", "");
    totalSteps = map->GetIntValueForKey("totalSteps", 0);
}

std::string TaskModel::key(const char* what) const {
    // Day 2, task 3 keeps its count under "Day2Task3progress". The day, the id and this format
    // together locate saved progress, so a change to any of them makes the task read other keys.
    return "Day" + std::to_string(dayId) + "Task" + std::to_string(id) + what;
}

void TaskModel::initializeModel(eng::World& world, int32_t dayIdRef) {
    // The day comes first because the reads below build their keys from it; id must already be set
    // too.
    dayId = dayIdRef;
    currentStep = getProgress(world);
    isCompleted = isTaskCompleted(world);
    isClaimed = getIsClaimed(world);
}

int32_t TaskModel::getProgress(eng::World& world) const { return world.prefs().getInt(key("progress"), 0); }
void TaskModel::setProgress(eng::World& world, int32_t p) { world.prefs().setInt(key("progress"), p); }
bool TaskModel::isTaskCompleted(eng::World& world) const { return world.prefs().getInt(key("isCompleted"), 0) != 0; }
bool TaskModel::getIsClaimed(eng::World& world) const { return world.prefs().getInt(key("isClaimed"), 0) != 0; }

void TaskModel::markComplete(eng::World& world) {
    isCompleted = true;
    world.prefs().setInt(key("isCompleted"), 1);
}

void TaskModel::setClaimed(eng::World& world) {
    // The claim is stored and flagged before the day's group is asked, so its check runs with this
    // claim in place.
    world.prefs().setInt(key("isClaimed"), 1);
    isClaimed = true;
    DailyTaskManager* manager = GameController::Instance(world).taskManager.get();
    if (!manager) return;
    if (DailyTaskGroup* day = manager->getCurrentDayModel()) day->isAllClaimed(world);
}

void TaskModel::updateTaskModel(eng::World& world, int32_t reftype) {
    if (reftype != type) return;
    // Reported every 20 seconds during fights, which allocate nothing: lines only when kept.
    const bool logged = world.log().wants(eng::LogLevel::Info);
    // A completed task stops counting, which keeps the shown steps from running past the total.
    if (isCompleted) {
        if (logged) world.log().info("Day" + std::to_string(dayId) + "Task" + std::to_string(id) + " already Completed");
        return;
    }
    currentStep += 1;
    // Each step is stored at once, so a later initializeModel picks up from here.
    setProgress(world, currentStep);
    if (logged) world.log().info(" p : " + std::to_string(getProgress(world)));
    // Steps rise by one, so equality catches the last: with totalSteps 3 and 2 stored, the next
    // report stores 3 and completes the task.
    if (currentStep == totalSteps) markComplete(world);
}

}  // namespace yb
