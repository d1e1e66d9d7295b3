#include "game/ui/LevelSelectionLocalization.h"

#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "game/ui/Languages.h"

namespace yb {

void LevelSelectionLocalization::registerCalls() {
    bindString("LevelSelectionFunction", &LevelSelectionLocalization::LevelSelectionFunction);
}

void LevelSelectionLocalization::start() {
    eng::World& w = world();
    Languages::setFacilityLanguage(w, w.prefs().getString(Languages::LanguageKey, Languages::Default));
    eng::Localization::of(w).refreshAll();
}

void LevelSelectionLocalization::LevelSelectionFunction(const std::string& value) {
    if (value == "MissionSelection" || value == "MainMenu" || value == "LevelSelection") world().scenes().loadScene(value);
}

}  // namespace yb
