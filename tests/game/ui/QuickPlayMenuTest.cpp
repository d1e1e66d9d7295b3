// The menu's play panel: it opens at the newest unlocked level, steps only through open
// levels, and starts the chosen one.
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/ui/QuickPlayMenu.h"
#include "support/TestWorld.h"

using namespace yb;
using testing_support::TestWorld;

namespace {

class QuickPlayMenuTest : public TestWorld {
protected:
    // Stores the progress before the menu exists and hands over the label before the first frame,
    // in which the menu picks its level and writes the text.
    QuickPlayMenu* open(const char* progress) {
        world().prefs().setString("unlockedMissions", progress);
        // A bare scene under the name the menu loads, so Play has somewhere to go without building
        // a real fight.
        world().scenes().registerScene("Game", [](eng::World& w) { w.createObject("GameRoot"); });
        auto* go = make("Menu");
        label_ = go->addComponent<eng::Text>("");
        auto* menu = go->addComponent<QuickPlayMenu>();
        menu->selectionLabel = label_;
        frames(1);
        return menu;
    }
    eng::Text* label_ = nullptr;
};

TEST_F(QuickPlayMenuTest, OpensAtTheNewestUnlockedLevelAndStepsWithinTheOpenOnes) {
    auto* menu = open("2_3");
    EXPECT_EQ(menu->mission, 2);
    EXPECT_EQ(menu->level, 3);
    EXPECT_EQ(label_->text, "MISSION 2  -  LEVEL 3");
    menu->MenuClicks("Next");  // 2_4 is not open yet
    EXPECT_EQ(menu->level, 3);
    // Three steps back from 2_3 pass 2_2 and 2_1 and cross into the mission before, at its last
    // level, 1_22.
    for (int i = 0; i < 3; ++i) menu->MenuClicks("Previous");
    EXPECT_EQ(menu->mission, 1);
    EXPECT_EQ(menu->level, 22);  // earlier missions are open in full
    // A button name the menu does not know leaves the selection as it is.
    menu->MenuClicks("Unknown");
    EXPECT_EQ(menu->level, 22);
}

TEST_F(QuickPlayMenuTest, PlayStartsTheChosenLevel) {
    auto* menu = open("1_5");
    // One step back from 1_5, so the started level 4 proves that the selection counts and not the
    // stored progress.
    menu->MenuClicks("Previous");
    menu->MenuClicks("Play");
    frames(1);
    auto& hub = GameController::Instance(world());
    EXPECT_EQ(hub.SelectedMission, 1);
    EXPECT_EQ(hub.SelectedLevel, 4);
    EXPECT_EQ(world().scenes().activeScene().name, "Game");
}

TEST_F(QuickPlayMenuTest, FinishedGameOffersTheLastLevelAndQuitLeaves) {
    auto* menu = open("3_22");
    // After the last level there is nothing newer to offer, so the selection stays within the
    // three missions.
    EXPECT_EQ(menu->mission, 3);
    EXPECT_EQ(menu->level, 22);
    menu->MenuClicks("Quit");
    EXPECT_TRUE(world().app().quitRequested());
}

}  // namespace
