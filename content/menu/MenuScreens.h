#pragma once
// The builders of the menu scene's screens, one file each, and the table that puts each one in
// its numbered slot of the screen switcher (MenuSlots.cpp). A screen still to come can stand in
// its slot as a placeholderScreen (MenuWidgets.h).
#include <array>

#include "content/menu/MenuContext.h"
#include "game/ui/UIScreensHandler.h"

namespace yb::content::menu {

eng::GameObject* buildMainScreen(MenuContext& ctx);              // 0
eng::GameObject* buildMissionScreen(MenuContext& ctx);           // 1
eng::GameObject* buildLevelScreen(MenuContext& ctx);             // 2
eng::GameObject* buildSettingsScreen(MenuContext& ctx);          // 3
// The desktop panel (volumes, full screen, keys) opened from the settings screen's DESKTOP button.
void buildDesktopSettingsPanel(eng::World& world, eng::GameObject& settingsScreen);
// The promoted pages at the main menu's two sides.
void buildPromoPanel(eng::World& world, eng::GameObject& mainScreen);
eng::GameObject* buildExitScreen(MenuContext& ctx);              // 4
eng::GameObject* buildLoadingScreen(MenuContext& ctx);           // 5
eng::GameObject* buildStoreSlot(MenuContext& ctx);               // 6
eng::GameObject* buildAchievementsScreen(MenuContext& ctx);      // 7
eng::GameObject* buildCharacterSlot(MenuContext& ctx);           // 8
eng::GameObject* buildDailyLoginScreen(MenuContext& ctx);        // 9
eng::GameObject* buildDailyTasksScreen(MenuContext& ctx);        // 10
eng::GameObject* buildDailyBonusScreen(MenuContext& ctx);        // 12
eng::GameObject* buildWeaponsSlot(MenuContext& ctx);             // 13

// Slot i holds the builder of screen i, or null for a slot without a screen.
const std::array<ScreenBuilder, UIScreensHandler::ScreenCount>& screenBuilders();

// The bar above every screen, and the pop-up host with its message bars.
void buildTopBar(MenuContext& ctx, eng::GameObject* canvas);
void buildPopUpHost(eng::World& world);
// The pop-up windows loaded by name: "NotEnoughAnimatedText", "CongratsScreen", "NotEnoughCashUI".
void registerPopUpTemplates(eng::World& world);

}  // namespace yb::content::menu
