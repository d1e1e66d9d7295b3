/*
 * Fills in the headline and the line beneath each time the screen is enabled, from the
 * controller's gameOverMode and the level's data. The mode must therefore be set before the screen
 * opens; without a controller the loss counts as a knock-out.
 */
#include "game/level/GameOverSummary.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/data/ZrGameDataLoaderInspector.h"
#include "game/level/GameSceneController.h"

namespace yb {

void GameOverSummary::onEnable() {
    auto& hub = GameController::Instance(world());
    const GameSceneController* gsc = hub.gameSceneController.get();
    const bool timeUp = gsc && gsc->gameOverMode == GameSceneController::ModeTimeUp;
    if (title) title->text = timeUp ? TimeUpTitle : KnockedOutTitle;
    if (!line) return;
    const ZrGameDataLoaderInspector* table = hub.zrGameDataLoader.get();
    const LevelFromInspector* level = table ? table->level(hub.SelectedMission, hub.SelectedLevel) : nullptr;
    if (timeUp || !level || level->lvlFailedStrings.empty()) {
        line->text = timeUp ? "The clock beat you this time." : DefaultLine;
        return;
    }
    // The list is not empty here, and the index relies on range leaving out its upper bound: four
    // strings give 0 to 3.
    const int pick = world().random().range(0, static_cast<int>(level->lvlFailedStrings.size()));
    line->text = level->lvlFailedStrings[static_cast<size_t>(pick)];
}

}  // namespace yb
