// Screen 10, the daily tasks: "DAY n" and the day's tasks in a scrolling list, each with its
// progress, reward and claim button.
#include "content/menu/MenuScreens.h"
#include "content/menu/MenuWidgets.h"
#include "content/retention/RetentionContent.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/retention/AchievementsUIController.h"
#include "game/retention/DailyTaskUIController.h"
#include "game/retention/TaskPanelUI.h"

namespace yb::content::menu {

namespace {
constexpr float DayCountHeight = 36.0f;  // canvas units; the list starts just below it on a 16:9 window
// The list ends above the back button, which sits a little lower than on other screens.
const eng::Vec2 ListPos{0.0f, -60.0f}, ListSize{980.0f, 380.0f};
const eng::Vec2 BackPos{-470.0f, -290.0f};
}  // namespace

eng::GameObject* buildDailyTasksScreen(MenuContext& ctx) {
    eng::World& w = ctx.world;
    eng::GameObject* go = screen(ctx, "DailyTasks", "DAILY TASKS");
    auto* panelUi = go->addComponent<TaskPanelUI>();
    eng::GameObject* tasksPanel = &box(w, "TasksPanel", go, {0, 0}, {1280.0f, 720.0f})->gameObject();
    panelUi->panelsArray.push_back(tasksPanel);
    panelUi->rewardSprites = {RetentionContent::rewardPictures()[0]};

    auto* ui = tasksPanel->addComponent<DailyTaskUIController>();
    ui->dayCount = underTitle(w, "DayCount", go, "DAY 1", DayCountHeight, 30, Accent);
    ui->taskItemTemplate = {RetentionContent::TaskEntryTemplate};
    ui->scroller = RetentionContent::scrollingList(w, tasksPanel, ListPos, ListSize);
    callButton(w, go, "Back", BackPos, {220.0f, 64.0f}, "BACK", widgets::ButtonGrey, *panelUi, "Exit");
    panelUi->rewardScreen = RetentionContent::rewardPopup(w, go);
    return go;
}

eng::GameObject* buildAchievementsScreen(MenuContext& ctx) {
    eng::World& w = ctx.world;
    eng::GameObject* go = screen(ctx, "Achievements", "ACHIEVEMENTS");
    auto* panelUi = go->addComponent<TaskPanelUI>();
    eng::GameObject* list = &box(w, "AchievementsPanel", go, {0, 0}, {1280.0f, 720.0f})->gameObject();
    panelUi->panelsArray.push_back(list);
    panelUi->rewardSprites = {RetentionContent::rewardPictures()[0]};
    auto* ui = list->addComponent<AchievementsUIController>();
    ui->achievementTemplate = {RetentionContent::AchievementEntryTemplate};
    ui->scroller = RetentionContent::scrollingList(w, list, {0.0f, -5.0f}, {980.0f, 420.0f});
    callButton(w, go, "Back", {-470.0f, -260.0f}, {220.0f, 64.0f}, "BACK", widgets::ButtonGrey, *panelUi, "Exit");
    panelUi->rewardScreen = RetentionContent::rewardPopup(w, go);
    return go;
}

}  // namespace yb::content::menu
