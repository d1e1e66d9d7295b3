#include "content/retention/RetentionManagers.h"

#include "content/retention/RetentionContent.h"
#include "content/retention/RetentionData.h"
#include "game/core/GameController.h"
#include "game/retention/AchievementsManager.h"
#include "game/retention/CustomNotificationManager.h"
#include "game/retention/DailyBonusManager.h"
#include "game/retention/DailyLoginManager.h"
#include "game/retention/DailyTaskManager.h"
#include "game/retention/LeaderBoardController.h"
#include "game/retention/RateUsController.h"
#include "game/ui/Languages.h"

namespace yb::content {

// The reminders go first: the daily systems ask them for their reminders when they wake.
// A scene loaded after start-up finds them in place and adds nothing.
void placeRetentionManagers(eng::World& world) {
    RetentionContent::registerAll(world);
    if (GameController::Instance(world).customNotificationManager) return;
    // Reminders are worded in the chosen language when they are scheduled, the first one at once.
    Languages::applyStored(world);
    world.createObject("CustomNotificationManager")->addComponent<CustomNotificationManager>();

    auto* board = world.createObject("LeaderBoardController")->addComponent<LeaderBoardController>();
    const GamesServiceData service = RetentionData::gamesService(world);
    board->leaderBoardID = service.leaderboardId;
    for (const ServiceAchievement& a : service.achievements) board->achievementsArray.push_back(a.id);

    auto* achievements = world.createObject("AchievementsManager")->addComponent<AchievementsManager>();
    achievements->achievementModels = RetentionData::achievements(world);
    world.createObject("DailyLoginManager")->addComponent<DailyLoginManager>();
    auto* bonus = world.createObject("DailyBonusManager")->addComponent<DailyBonusManager>();
    bonus->rewardItemsList = RetentionData::calendar(world);
    auto* tasks = world.createObject("DailyTaskManager")->addComponent<DailyTaskManager>();
    tasks->dailyTaskGroupList = RetentionData::taskDays(world);
    world.createObject("RateUsController")->addComponent<RateUsController>();
}

}  // namespace yb::content
