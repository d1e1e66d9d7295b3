/*
 * Holds one task day and works out its progress from its tasks. Once the task list is filled,
 * initializeModel loads the stored state of the tasks and sets the totals; after that updateTask
 * passes an event to the matching task and recounts.
 */
#include "game/retention/DailyTaskGroup.h"

#include "engine/core/World.h"
#include "game/data/ZRMap.h"

namespace yb {

DailyTaskGroup::DailyTaskGroup(const ZRMap* map, eng::World& world) {
    if (!map) {
        world.log().info("Daily Task :: Task Model :: constructor : Task Model map is null");
        return;
    }
    name = map->GetStringValueForKey("name", "");
    details = map->GetStringValueForKey("details", "");
    totalTasks = map->GetIntValueForKey("totalTasks", 0);
    rewardType = map->GetIntValueForKey("rewardType", 1);
}

void DailyTaskGroup::initializeModel(eng::World& world) {
    // The real list size replaces the total read from the map. It must be set before the two
    // checks below, which compare against it.
    totalTasks = static_cast<int32_t>(dailyTaskModelsList.size());
    for (TaskModel& task : dailyTaskModelsList) task.initializeModel(world, id);
    isCompleted = isTasksCompleted();
    isClaimed = isAllClaimed(world);
}

// Counting stops at the first open task, so done, open, done gives 1. An empty day counts as
// completed.
bool DailyTaskGroup::isTasksCompleted() {
    currentTaskCount = 0;
    for (const TaskModel& task : dailyTaskModelsList) {
        if (!task.isCompleted) break;
        ++currentTaskCount;
    }
    isCompleted = totalTasks <= currentTaskCount;
    return isCompleted;
}

bool DailyTaskGroup::isAllClaimed(eng::World& world) {
    int32_t k = 0;
    for (const TaskModel& task : dailyTaskModelsList) {
        if (!task.isClaimed) break;
        ++k;
    }
    isClaimed = totalTasks <= k;
    if (world.log().wants(eng::LogLevel::Info))
        world.log().info("claim count " + std::to_string(k) + "  status : " + (isClaimed ? "True" : "False"));
    return isClaimed;
}

// Returns the first match as a pointer into the list, valid until the list is changed.
TaskModel* DailyTaskGroup::getModelWithType(int32_t mType) {
    for (TaskModel& task : dailyTaskModelsList)
        if (task.type == mType) return &task;
    return nullptr;
}

void DailyTaskGroup::updateTask(eng::World& world, int32_t mType) {
    if (TaskModel* task = getModelWithType(mType)) task->updateTaskModel(world, mType);
    else world.log().info("ZR :: update model type not exist");
    isTasksCompleted();
    isAllClaimed(world);
}

}  // namespace yb
