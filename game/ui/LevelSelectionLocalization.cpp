/*
 * The stored language is applied before the texts are refreshed, so they redraw in it; a button's
 * string reaches the scene loader only after matching one of three exact names.
 */
#include "game/ui/LevelSelectionLocalization.h"

#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "game/ui/Languages.h"

namespace yb {

void LevelSelectionLocalization::registerCalls() {
    bindString("LevelSelectionFunction", &LevelSelectionLocalization::LevelSelectionFunction);
}

void LevelSelectionLocalization::start() {
    Languages::applyStored(world());
    eng::Localization::of(world()).refreshAll();
}

void LevelSelectionLocalization::LevelSelectionFunction(const std::string& value) {
    if (value == "MissionSelection" || value == "MainMenu" || value == "LevelSelection") world().scenes().loadScene(value);
}

}  // namespace yb
