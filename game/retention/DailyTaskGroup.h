#pragma once
// DailyTaskGroup: one task day and its tasks, in display order.
#include <cstdint>
#include <string>
#include <vector>

#include "game/retention/TaskModel.h"

namespace yb {

class DailyTaskGroup {
public:
    std::vector<TaskModel> dailyTaskModelsList;
    std::string name;
    int32_t id = 0;
    std::string details;
    int32_t totalTasks = 0;
    int32_t currentTaskCount = 0;  // leading completed tasks
    int32_t rewardType = 1;
    bool isCompleted = false;
    bool isClaimed = false;

    DailyTaskGroup() = default;
    // Reads "name", "details", "totalTasks" and "rewardType"; a missing map leaves it empty.
    DailyTaskGroup(const ZRMap* map, eng::World& world);

    void initializeModel(eng::World& world);
    bool isTasksCompleted();
    bool isAllClaimed(eng::World& world);
    void updateTask(eng::World& world, int32_t mType);
    TaskModel* getModelWithType(int32_t mType);
};

}  // namespace yb
