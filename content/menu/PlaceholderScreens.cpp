// Screens whose content other parts of the game bring: each says what will be there and leads
// back, so every slot can be reached and left until its real builder takes its place.
#include "content/menu/MenuScreens.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Button.h"
#include "game/level/LoadingGamePlay.h"

namespace yb::content::menu {

eng::GameObject* buildAchievementsPlaceholder(MenuContext& ctx) {
    return placeholderScreen(ctx, "Achievements", "ACHIEVEMENTS", "Your achievements and their rewards will be listed here.");
}

eng::GameObject* buildDailyLoginPlaceholder(MenuContext& ctx) {
    return placeholderScreen(ctx, "DailyLogin", "DAILY SPIN", "The prize wheel of the daily login will spin here.");
}

eng::GameObject* buildDailyTasksPlaceholder(MenuContext& ctx) {
    return placeholderScreen(ctx, "DailyTasks", "DAILY TASKS", "Today's tasks and their rewards will be listed here.");
}

eng::GameObject* buildDailyBonusPlaceholder(MenuContext& ctx) {
    return placeholderScreen(ctx, "DailyBonus", "DAILY BONUS", "The bonus calendar of the week will be collected here.");
}

}  // namespace yb::content::menu
