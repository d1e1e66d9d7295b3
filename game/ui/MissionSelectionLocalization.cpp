/*
 * Applies the stored language first and refreshes the localized texts second, so the refresh
 * already works with the chosen language. Only three scene names get through the button call, and
 * the scene manager sees no other text.
 */
#include "game/ui/MissionSelectionLocalization.h"

#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "game/ui/Languages.h"

namespace yb {

void MissionSelectionLocalization::registerCalls() {
    bindString("MissionSelectionFunction", &MissionSelectionLocalization::MissionSelectionFunction);
}

void MissionSelectionLocalization::awake() {
    Languages::applyStored(world());
    eng::Localization::of(world()).refreshAll();
}

void MissionSelectionLocalization::MissionSelectionFunction(const std::string& value) {
    if (value == "MissionSelection" || value == "MainMenu" || value == "LevelSelection") world().scenes().loadScene(value);
}

}  // namespace yb
