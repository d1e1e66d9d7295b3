// Going into a fight and back to the menu again and again must not leave objects behind.
#include "content/Scenes.h"
#include "game/core/GameController.h"
#include "game/level/GameSceneController.h"
#include "support/TestWorld.h"

using namespace yb;

namespace {

class SceneCycles : public testing_support::TestWorld {
protected:
    // Into the first yard fight long enough for the player to drop in and the count-down to run,
    // then back to the menu.
    void round() {
        auto& hub = GameController::Instance(world());
        hub.SelectedMission = 1;
        hub.SelectedLevel = 1;
        world().scenes().loadScene("Game");
        seconds(4.0f, 0.05f);
        world().scenes().loadScene("MainMenuNew");
        frames(2);
    }
};

TEST_F(SceneCycles, TwoHundredFightsAndReturnsKeepTheObjectCountOfTheFirst) {
    content::registerScenes(world());
    round();
    const size_t afterFirst = world().objectCount();
    ASSERT_GT(afterFirst, 0u);
    for (int i = 1; i < 200; ++i) {
        round();
        ASSERT_EQ(world().objectCount(), afterFirst) << "after round " << i + 1;
    }
    EXPECT_EQ(world().scenes().activeScene().name, "MainMenuNew");
}

}  // namespace
