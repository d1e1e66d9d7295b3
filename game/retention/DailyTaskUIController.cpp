/*
 * Fills the tasks screen from the task manager's current day. awake picks the day, start builds
 * the entries, and later openings ask the manager whether a new day has begun before refreshing.
 * taskModels points into the manager's own list, so progress made elsewhere shows up at the next
 * refresh without copying.
 */
#include "game/retention/DailyTaskUIController.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/retention/DailyTaskManager.h"
#include "game/retention/RetentionServices.h"
#include "game/retention/TaskModelUI.h"

namespace yb {

void DailyTaskUIController::takeCurrentDay() {
    DailyTaskManager* m = GameController::Instance(world()).taskManager.get();
    DailyTaskGroup* day = m ? m->getCurrentDayModel() : nullptr;
    if (!day) return;
    taskModels = &day->dailyTaskModelsList;
    if (dayCount) dayCount->text = "DAY " + std::to_string(m->currentDayId);
}

void DailyTaskUIController::awake() { takeCurrentDay(); }

void DailyTaskUIController::start() {
    initializeModels();
    UpdateUIDetails();
    isInitialised = true;
}

void DailyTaskUIController::onEnable() {
    // An enable that comes before start has no entries to refresh; start builds them itself.
    if (!isInitialised) return;
    DailyTaskManager* m = GameController::Instance(world()).taskManager.get();
    if (m && m->checkForDay()) {
        // The new day must be taken before the entries are rebuilt, or they would be bound to the
        // old day's tasks.
        takeCurrentDay();
        initializeModels();
    }
    UpdateUIDetails();
}

// A new day's list replaces the old entries (the layout itself never removes any).
void DailyTaskUIController::initializeModels() {
    for (auto& entry : taskModelsUIList)
        if (entry) world().destroy(&entry->gameObject());
    taskModelsUIList.clear();
    const int count = taskModels ? static_cast<int>(taskModels->size()) : 0;
    for (eng::GameObject* go : RetentionServices::buildColumn(world(), scroller.get(), count, taskItemTemplate))
        if (auto* ui = go->getComponent<TaskModelUI>()) taskModelsUIList.push_back(ui);
    world().log().info(" zr : TaskModel UI Array initiated " + std::to_string(taskModelsUIList.size()));
    // Both sizes are checked because objects without a TaskModelUI were left out above, so there
    // can be fewer entries than tasks.
    for (size_t i = 0; taskModels && i < taskModelsUIList.size() && i < taskModels->size(); ++i)
        taskModelsUIList[i]->setModel(&(*taskModels)[i]);
}

void DailyTaskUIController::UpdateUIDetails() {
    for (size_t i = 0; taskModels && i < taskModelsUIList.size() && i < taskModels->size(); ++i)
        if (taskModelsUIList[i]) taskModelsUIList[i]->updateUI();
}

}  // namespace yb
