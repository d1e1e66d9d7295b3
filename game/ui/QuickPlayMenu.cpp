/*
 * Treats all levels as one line of positions from 0 to 65, while the choice itself is kept as a
 * mission and a level that count from 1. Previous and Next turn the pair into a position, and
 * select clamps it, splits it again and redraws the labels. Play writes the pair to the hub before
 * it loads the scene.
 */
#include "game/ui/QuickPlayMenu.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"

namespace yb {

void QuickPlayMenu::registerCalls() { bindString("MenuClicks", &QuickPlayMenu::MenuClicks); }

void QuickPlayMenu::start() { select(newestUnlocked()); }

int32_t QuickPlayMenu::newestUnlocked() {
    auto& hub = GameController::Instance(world());
    int32_t m = hub.getUnlockedMissions();
    int32_t l = hub.getUnlockedLevels();
    // Past the last mission the stored progress stays at its last level.
    if (m > Missions) {
        m = Missions;
        l = LevelsPerMission;
    }
    // Counts below 1 are raised to 1, so the position cannot become negative.
    m = std::clamp(m, 1, Missions);
    l = std::clamp(l, 1, LevelsPerMission);
    // Mission 2, level 5 gives 1 * 22 + 4 = 26.
    return (m - 1) * LevelsPerMission + (l - 1);
}

void QuickPlayMenu::select(int32_t position) {
    // The clamp makes Previous at 0 and Next at the newest level stay put. Position 26 splits into
    // 26 / 22 + 1 = 2 and 26 % 22 + 1 = 5.
    position = std::clamp(position, 0, newestUnlocked());
    mission = position / LevelsPerMission + 1;
    level = position % LevelsPerMission + 1;
    refreshLabels();
}

void QuickPlayMenu::refreshLabels() {
    if (eng::Text* t = selectionLabel.get()) t->text = "MISSION " + std::to_string(mission) + "  -  LEVEL " + std::to_string(level);
    if (eng::Text* t = progressLabel.get()) {
        int32_t newest = newestUnlocked() + 1;
        t->text = std::to_string(newest) + " of " + std::to_string(Missions * LevelsPerMission) + " levels open";
    }
}

void QuickPlayMenu::MenuClicks(const std::string& action) {
    const int32_t position = (mission - 1) * LevelsPerMission + (level - 1);
    if (action == "Previous") {
        select(position - 1);
    } else if (action == "Next") {
        select(position + 1);
    } else if (action == "Play") {
        auto& hub = GameController::Instance(world());
        hub.SelectedMission = mission;
        hub.SelectedLevel = level;
        world().scenes().loadScene("Game");
    } else if (action == "Quit") {
        world().app().quit();
    }
}

}  // namespace yb
