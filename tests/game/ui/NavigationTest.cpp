// Screen navigation: the back key table and the top bar's buttons after each switch, first-run
// and stored progress on the maps, and the path from a chosen stage into its fight.
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "game/core/GameController.h"
#include "game/data/ZrGameDataLoaderInspector.h"
#include "game/ui/LevelSelectionItem.h"
#include "game/ui/LevelSelectionUI.h"
#include "game/ui/MapSelectionItem.h"

using namespace yb;
using menu_tests::MenuTest;

namespace {

TEST_F(MenuTest, BackKeyFollowsItsTableAndTheTopBarShowsExitOnlyOnTheMainMenu) {
    openMenu();
    struct Case {
        int from;
        int to;
    };
    // Pairs of start screen and the screen the back key leads to. Equal numbers, as in {5, 5} and
    // {12, 12}, mean that the key does nothing there. Slot 11 is left out because it holds no
    // screen.
    const Case cases[] = {{0, 4}, {1, 6}, {2, 0}, {3, 0}, {4, 0}, {5, 5}, {6, 2}, {7, 0}, {8, 2}, {9, 0}, {10, 0}, {12, 12}, {13, 0}};
    for (const Case& c : cases) {
        screens().setScreen(c.from);
        // Each case sets its own start screen, so the rows don't depend on one another. Only the
        // last row matters later: {13, 0} leaves the menu on screen 0.
        run("key Escape\nexpect-screen " + std::to_string(c.to));
        const bool onMain = c.to == UIScreensHandler::MainMenu;
        EXPECT_EQ(shown("MainMenu/TopBar/Exit"), onMain) << "after back from " << c.from;
        EXPECT_EQ(shown("MainMenu/TopBar/Back"), !onMain) << "after back from " << c.from;
    }
    screens().setScreen(11);  // no screen in that slot: the switch is refused
    // Still 0 from the last row of the table, so the refused switch has changed nothing.
    EXPECT_EQ(screens().screenId, 0);
}

TEST_F(MenuTest, TheMainMenusShopOpensTheStoreInItsOwnScene) {
    openMenu();
    run("press Shop\nwait 1\n");
    EXPECT_EQ(world().scenes().activeScene().name, "Store");
}

TEST_F(MenuTest, TopBarBackLeadsOtherwiseThanTheBackKey) {
    openMenu();
    // Each press starts on the screen that the press before it reached: 0, 1, 0, 6, 2, 0, 4 and 0
    // again. Inserting a step shifts all that follow.
    run("press Missions\nexpect-screen 1\n"
        "press Back\nexpect-screen 0\n"       // the back key would open the store here
        "press StoreInApp\nexpect-screen 6\n"
        "press Back\nexpect-screen 2\n"
        "press Back\nexpect-screen 0\n"
        "press Exit\nexpect-screen 4\nwait 1\nexpect Are you sure, you want to quit !!\n"
        "press No\nexpect-screen 0\n");
    EXPECT_TRUE(GameController::Instance(world()).shopOpened == false) << "the main menu clears it when shown again";
}

// The lock states of the maps as the player sees them: which stage buttons show a lock.
std::vector<int> openStages(eng::World& w, int mission) {
    std::vector<int> open;
    auto* screen = w.findObjectOfType<LevelSelectionUI>();
    // Missions count from 1 and the maps from 0, so mission 2 reads maps[1]. The mission must be
    // at least 1, as 0 would wrap to a huge index.
    for (auto& item : screen->maps[static_cast<size_t>(mission - 1)]->levelItemInMapArray)
        if (!item->islocked) open.push_back(item->lvlNumb);
    return open;
}

TEST_F(MenuTest, FirstRunOpensOnlyTheFirstStage) {
    openMenu();
    run("press Missions\nwait 0.5\ndump\n");
    EXPECT_FALSE(shown("MainMenu/Screens/MissionSelection/MissionRoot/Mission 1/LockCover"));
    EXPECT_TRUE(shown("MainMenu/Screens/MissionSelection/MissionRoot/Mission 2/LockCover"));
    EXPECT_TRUE(shown("MainMenu/Screens/MissionSelection/MissionRoot/Mission 3/LockCover"));
    // Pressing the locked second mission stays on screen 1, while the open first one leads to the
    // stage map. The wait comes before the lock states are read.
    run("press Mission 2\nexpect-screen 1\npress Mission 1\nexpect-screen 2\nwait 5\n");
    EXPECT_EQ(openStages(world(), 1), std::vector<int>{1});
    EXPECT_TRUE(openStages(world(), 2).empty());
    EXPECT_TRUE(openStages(world(), 3).empty());
    // A press on a locked stage selects nothing, so Next still asks for a selection and the screen
    // stays 2.
    run("press Level 1-2\nexpect Level is locked\npress Next\nexpect Please select level\nexpect-screen 2\n");
}

TEST_F(MenuTest, StoredProgressOpensEarlierMissionsWholeAndTheCurrentOneUpToItsStage) {
    // Progress is written as mission, underscore, stage: "2_5" opens all 22 stages of mission 1,
    // stages 1 to 5 of mission 2 and none of mission 3.
    openMenu("2_5");
    run("press Play\nwait 5\n");
    EXPECT_EQ(openStages(world(), 1).size(), 22u);
    EXPECT_EQ(openStages(world(), 2), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(openStages(world(), 3).empty());
    // The locked press comes first, then two open stages on different maps, so the checks below
    // can tell the dropped choice from the current one.
    run("press Level 2-6\nexpect Level is locked\n"
        "press Level 1-7\nexpect # 7\n"
        "press Level 2-5\nexpect # 5\n");
    auto* screen = world().findObjectOfType<LevelSelectionUI>();
    auto& map1 = screen->maps[0]->levelItemInMapArray;
    auto& map2 = screen->maps[1]->levelItemInMapArray;
    // Items count from 0: map1[6] is stage 1-7, map2[4] is stage 2-5 and map2[5] is the locked
    // stage 2-6.
    EXPECT_EQ(map1[6]->thumb->sprite, screen->clearedLevel) << "the first choice returns to normal";
    EXPECT_EQ(map2[4]->thumb->sprite, screen->selectedSprite);
    EXPECT_EQ(map2[5]->thumb->sprite, screen->lockedLvl);
}

TEST_F(MenuTest, ChosenStageBriefingRewardAndNextLeadIntoItsFightThroughFightersAndLoading) {
    openMenu("1_5");
    const std::string out = run("press Play\nwait 5\npress Level 1-3\nexpect # 3\nexpect-screen 2\n"
                                "press Next\nexpect-screen 8\npress FIGHT\n");
    const auto* level = GameController::Instance(world()).zrGameDataLoader->level(1, 3);
    ASSERT_NE(level, nullptr);
    auto& hub = GameController::Instance(world());
    // The chosen numbers must already be in the hub before the fight scene is up, since they
    // outlive the menu scene.
    EXPECT_EQ(hub.SelectedMission, 1);
    EXPECT_EQ(hub.SelectedLevel, 3);
    // Gives the scene change started by FIGHT the frames it needs; the active scene is read only
    // after it.
    frames(2);
    EXPECT_EQ(world().scenes().activeScene().name, "Game");
}

TEST_F(MenuTest, StageDetailsComeFromTheLevelTable) {
    openMenu("1_5");
    const auto* level = GameController::Instance(world()).zrGameDataLoader->level(1, 3);
    ASSERT_NE(level, nullptr);
    // The first bonus is read by index below, so an empty list must end the test here.
    ASSERT_FALSE(level->bonusList.empty());
    // The expected texts are taken from the table itself, so changed briefings or bonuses need no
    // change in this test.
    run("press Play\nwait 5\npress Level 1-3\nexpect " + level->lvlBriefings + "\nexpect " +
        std::to_string(level->bonusList[0]) + "\n");
}

TEST_F(MenuTest, ArrowKeysMoveAVisibleFocusAndReturnPressesIt) {
    openMenu();
    run("wait 1\nkey Down\n");
    auto* nav = world().findObjectOfType<eng::FocusNavigator>();
    ASSERT_NE(nav->focused(), nullptr) << "the first step focuses the top left";
    EXPECT_EQ(nav->focused()->gameObject().name(), "Exit");
    // Puts the focus on a known tile, so that the following steps, up to WatchVideo and right to
    // Play, depend only on the layout.
    nav->setFocus(world().find("MainMenu/Screens/MainMenu/UpperTiles/Settings")->getComponent<eng::Selectable>());
    run("key Up\n");
    EXPECT_EQ(nav->focused()->gameObject().name(), "WatchVideo");
    run("key Right\n");
    EXPECT_EQ(nav->focused()->gameObject().name(), "Play");
    EXPECT_TRUE(nav->focused()->hasFocus());
    // Return acts as a press on the focused Play button, which opens the stage map, screen 2.
    run("key Return\nexpect-screen 2\n");
    // A window over the screen: what it covers can no longer take the focus.
    run("key Escape\npress WatchVideo\nkey Down\n");
    // Escape led back from screen 2 to 0 and the offer now covers Play, so an arrow key has to
    // move the focus elsewhere.
    EXPECT_NE(nav->focused()->gameObject().name(), "Play");
}

// In the menu the back key follows the switcher's table alone: from the store's info page it
// leads to the stage map (6 -> 2), not to the page before nor to the main menu.
TEST_F(MenuTest, TheBackKeyOnTheStoreInTheMenuMakesOneMoveByTheTable) {
    openMenu();
    // MISSILES and ? move between the store's own pages, while the screen number stays 6. Were the
    // one key press handled twice, the menu would go on from 2 to 0; the half second leaves time
    // for such a second move to show.
    run("wait 1\npress StoreInApp\nexpect-screen 6\npress MISSILES\npress ?\nkey Escape\nwait 0.5\nexpect-screen 2\n");
    EXPECT_EQ(world().find("MainMenu/Screens/Store"), nullptr) << "the store is hidden";
}

}  // namespace
