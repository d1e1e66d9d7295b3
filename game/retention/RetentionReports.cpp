/*
 * Passes play events on to whichever receiver exists. The achievement and task managers come from
 * the game controller, while the games-service front is searched for in the world at each report.
 */
#include "game/retention/RetentionReports.h"

#include "game/core/GameController.h"
#include "game/retention/AchievementsManager.h"
#include "game/retention/DailyTaskGroup.h"
#include "game/retention/DailyTaskManager.h"
#include "game/retention/LeaderBoardController.h"

namespace yb {

void RetentionReports::achievement(eng::World& world, int32_t type) {
    if (AchievementsManager* m = GameController::Instance(world).achievementManager.get()) m->updateAchievement(type);
}

void RetentionReports::todaysTask(eng::World& world, int32_t type) {
    DailyTaskManager* m = GameController::Instance(world).taskManager.get();
    // Two things may be missing, the manager and a current day; either way the report is dropped
    // and not kept for later.
    if (!m) return;
    if (DailyTaskGroup* day = m->getCurrentDayModel()) day->updateTask(world, type);
}

void RetentionReports::serviceAchievement(eng::World& world, int32_t index) {
    if (auto* board = world.findObjectOfType<LeaderBoardController>()) board->unlockAchievement(index);
}

void RetentionReports::submitScore(eng::World& world, int64_t score) {
    if (auto* board = world.findObjectOfType<LeaderBoardController>()) board->submit_scores(score);
}

}  // namespace yb
