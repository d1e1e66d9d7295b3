#include "content/menu/MenuScreens.h"

namespace yb::content::menu {

// To bring a screen: write its builder in a file of its own and put it in its slot here.
const std::array<ScreenBuilder, UIScreensHandler::ScreenCount>& screenBuilders() {
    static const std::array<ScreenBuilder, UIScreensHandler::ScreenCount> slots{
        buildMainScreen,               // 0 main menu
        buildMissionScreen,            // 1 mission selection
        buildLevelScreen,              // 2 level selection
        buildSettingsScreen,           // 3 settings
        buildExitScreen,               // 4 exit confirmation
        buildLoadingScreen,            // 5 gameplay loading
        buildStoreSlot,                // 6 store
        buildAchievementsScreen,       // 7 achievements
        buildCharacterSlot,            // 8 character selection
        buildDailyLoginScreen,         // 9 daily login spin
        buildDailyTasksScreen,         // 10 daily tasks
        nullptr,                       // 11 no screen
        buildDailyBonusScreen,         // 12 daily bonus calendar
        buildWeaponsSlot,              // 13 weapons
    };
    return slots;
}

}  // namespace yb::content::menu
