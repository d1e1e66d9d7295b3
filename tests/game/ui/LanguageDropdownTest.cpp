// The language dropdowns of the menu scene and the scenes' language components, with the real
// phrase tables.
#include <gtest/gtest.h>

#include <filesystem>

#include "MenuFixture.h"
#include "engine/services/Localization.h"
#include "engine/services/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/ui/Languages.h"
#include "game/ui/MainMenuLocalization.h"
#include "game/ui/MainMenuUIController.h"
#include "game/ui/MissionSelectionLocalization.h"
#include "game/ui/SettingsUIController.h"

namespace {

class LanguageDropdownTest : public menu_tests::MenuTest {
protected:
    // Points the text root at the shipped resources before a test opens the menu, so the phrases
    // compared below come from the real tables on disk.
    void SetUp() override { world().resources().setTextRoot(std::filesystem::path(YB_CONTENT_DIR) / "resources"); }
    eng::Localization& facility() { return eng::Localization::of(world()); }
    eng::Dropdown& mainDropdown() { return *world().findObjectOfType<yb::MainMenuUIController>()->dropdown; }
    eng::Dropdown& settingsDropdown() {
        // The settings screen can be hidden while the main menu shows, so the search takes in
        // inactive objects. The result is dereferenced unchecked: load the menu scene first.
        return *world().findObjectOfType<yb::SettingsUIController>(/*includeInactive=*/true)->dropdown;
    }
};

TEST_F(LanguageDropdownTest, ChoosingSpanishShowsItAtOnceAndAgainOnTheNextStart) {
    openMenu();
    EXPECT_EQ(world().prefs().getString("Language"), "English");
    EXPECT_EQ(mainDropdown().value(), 0);
    // Taken before the choice, since only a comparison with the old number shows that the switch
    // was announced.
    const uint32_t revision = facility().revision();

    mainDropdown().setValue(11);  // what choosing the twelfth row does
    // One choice is stored twice, as row index and as name; both must change together, because the
    // dropdown shows the index and the texts follow the name.
    EXPECT_EQ(world().prefs().getInt("DDValue", -1), 11);
    EXPECT_EQ(world().prefs().getString("Language"), "Spanish");
    EXPECT_EQ(facility().currentLanguageName, "Spanish");
    EXPECT_EQ(facility().translate("PLAY"), "JUGAR");
    EXPECT_GT(facility().revision(), revision) << "texts are told to show the new language";
    EXPECT_EQ(mainDropdown().captionText->text, "Español");

    // Reloading the scene plays the next start: the preferences stay, while the controller and its
    // dropdown are built anew and looked up again.
    world().scenes().loadScene("MainMenuNew");
    frames(2);
    EXPECT_EQ(mainDropdown().value(), 11);
    EXPECT_EQ(facility().language(), "Spanish");
}

TEST_F(LanguageDropdownTest, TheSettingsDropdownShowsTheStoredChoiceAndChangesIt) {
    openMenu();
    mainDropdown().setValue(7);
    screens().setScreen(yb::UIScreensHandler::Settings);
    frames(1);
    EXPECT_EQ(settingsDropdown().value(), 7);
    settingsDropdown().setValue(2);
    EXPECT_EQ(world().prefs().getString("Language"), "French");
    EXPECT_EQ(facility().language(), "French");
}

TEST_F(LanguageDropdownTest, TheShortComponentKnowsOnlyTheFirstTenLanguages) {
    // Both preferences are written before the component is added, because it reads them at that
    // moment.
    world().prefs().setString("Language", "German");
    world().prefs().setInt("DDValue", 4);
    auto* component = make("Menu")->addComponent<yb::MainMenuLocalization>();
    EXPECT_EQ(component->Language, "German");
    EXPECT_EQ(component->change, 4);

    // Ten languages take the indices 0 to 9. Index 10 is still stored, but the name stays German;
    // index 9, the last known one, gives Italian.
    component->FuctionDropdown(10);
    EXPECT_EQ(world().prefs().getInt("DDValue", -1), 10);
    EXPECT_EQ(world().prefs().getString("Language"), "German");
    component->FuctionDropdown(9);
    EXPECT_EQ(world().prefs().getString("Language"), "Italian");
    EXPECT_EQ(facility().language(), "Italian");

    // Changes only the shown language, not the stored name, so the Italian expected next must come
    // from the new component reading the preferences.
    yb::Languages::setFacilityLanguage(world(), "English");
    make("Map")->addComponent<yb::MissionSelectionLocalization>();
    EXPECT_EQ(facility().language(), "Italian");
}

}  // namespace
