/*
 * Two preferences are kept side by side, the language name and the dropdown position; awake reads
 * both, and a dropdown choice writes them back. The position is stored for any value, the name
 * only for one of the known languages.
 */
#include "game/ui/MainMenuLocalization.h"

#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "engine/ui/Dropdown.h"
#include "game/ui/Languages.h"

namespace yb {

void MainMenuLocalization::registerCalls() {
    bindInt("FuctionDropdown", &MainMenuLocalization::FuctionDropdown);
    bindString("MainMenuFunction", &MainMenuLocalization::MainMenuFunction);
}

void MainMenuLocalization::awake() {
    eng::World& w = world();
    Language = w.prefs().getString(Languages::LanguageKey, Languages::Default);
    eng::Localization::of(w).currentLanguageName = Language;
    change = w.prefs().getInt(Languages::DropdownKey, 0);
    if (eng::Dropdown* d = dropdown.get()) d->setValueWithoutNotify(change);
}

void MainMenuLocalization::FuctionDropdown(int32_t value) {
    eng::World& w = world();
    change = value;
    w.prefs().setInt(Languages::DropdownKey, change);
    // Position 3 selects names[3], while -1 or 10 fails the test and leaves Language and its
    // stored name as they were.
    if (change >= 0 && change < KnownLanguages) {
        Language = Languages::names[static_cast<size_t>(change)];
        Languages::setFacilityLanguage(w, Language);
        w.prefs().setString(Languages::LanguageKey, Language);
        eng::Localization::of(w).refreshAll();
    }
    // Setting the value without notifying keeps the dropdown from calling this handler again.
    if (eng::Dropdown* d = dropdown.get()) d->setValueWithoutNotify(change);
}

void MainMenuLocalization::MainMenuFunction(const std::string& value) {
    if (value == "MissionSelection" || value == "MainMenu") world().scenes().loadScene(value);
}

}  // namespace yb
