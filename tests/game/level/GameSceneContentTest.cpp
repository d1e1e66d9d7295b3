// The assembled fight scene: screens by name, the loading and count-down hand-over, the arena
// of each mission, and the player placed on the floor.
#include "content/ArenaYard.h"
#include "content/GameScene.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/fighting/KillBox.h"
#include "game/fighting/UIManager.h"
#include "game/level/GameSceneController.h"
#include "support/TestWorld.h"

using namespace yb;

namespace {

class GameSceneContent : public testing_support::TestWorld {
protected:
    GameSceneController& play(int mission, int level) {
        auto& hub = GameController::Instance(world());
        hub.SelectedMission = mission;
        hub.SelectedLevel = level;
        world().scenes().registerScene("Game", content::buildGameScene);
        world().scenes().registerScene("Arena_Yard", content::buildArenaYard);
        world().scenes().loadScene("Game");
        frames(1);
        return *hub.gameSceneController;
    }
    UIManager& ui() { return *UIManager::find(world()); }
    // Plays until the count-down has started the clock.
    void untilStarted(GameSceneController& gsc) {
        for (int f = 0; f < 60 * 12 && !gsc.isGameStarted; ++f) frames(1);
        ASSERT_TRUE(gsc.isGameStarted);
    }
    void tap(eng::KeyCode key) {
        eng::Input::of(world()).scripted().tap(key);
        frames(1);
    }
};

TEST_F(GameSceneContent, EveryFightScreenIsListedAndOnlyLoadingShowsAtFirst) {
    play(2, 1);
    frames(1);
    for (const char* name : {"Loading", "CounterPanel", "TouchScreenControls", "GameOver", "Level Complete", "Pause Screen"}) {
        bool listed = false;
        for (const auto& s : ui().UIMenus) listed |= s.UI_Name == name && s.UI_Gameobject;
        EXPECT_TRUE(listed) << name;
    }
    EXPECT_TRUE(ui().isShown("Loading"));
    EXPECT_FALSE(ui().isShown("CounterPanel"));
    EXPECT_FALSE(ui().isShown("GameOver"));
    EXPECT_FALSE(logged("Null ref found in UI"));
}

TEST_F(GameSceneContent, LoadingHandsOverToTheCountDownWhichStartsTheClock) {
    auto& gsc = play(2, 3);
    float counterAt = -1.0f, startedAt = -1.0f;
    for (int f = 0; f < 60 * 12 && startedAt < 0.0f; ++f) {
        frames(1);
        if (counterAt < 0.0f && ui().isShown("CounterPanel")) counterAt = world().time().time();
        if (gsc.isGameStarted) startedAt = world().time().time();
    }
    ASSERT_GT(counterAt, 1.5f);  // the bar's steps and the second after placing the player
    EXPECT_LT(counterAt, 3.0f);
    EXPECT_FALSE(ui().isShown("Loading"));
    EXPECT_NEAR(startedAt - counterAt, 5.4f, 0.1f);
    EXPECT_NE(gsc.playerObj.get(), nullptr);
    EXPECT_FALSE(ui().isShown("CounterPanel"));
}

TEST_F(GameSceneContent, MissionsTwoAndThreeFightOnTheSceneFloorAboveAKillBox) {
    play(3, 1);
    EXPECT_NE(world().findObjectOfType<KillBox>(), nullptr);
    EXPECT_NE(world().find("Arena/Floor"), nullptr);
    EXPECT_EQ(world().scenes().getSceneByName("Arena_Yard"), nullptr);
}

TEST_F(GameSceneContent, MissionOneFightsInTheYardWithItsProps) {
    play(1, 1);
    frames(2);
    EXPECT_NE(world().scenes().getSceneByName("Arena_Yard"), nullptr);
    EXPECT_NE(world().find("Yard/Floor"), nullptr);
    EXPECT_EQ(world().find("Arena/Floor"), nullptr);
    seconds(3.0f);
    EXPECT_EQ(world().scenes().activeScene().name, "Arena_Yard");
    // The player stands on the yard floor once he has dropped in.
    seconds(3.0f);
    auto* player = world().findWithTag("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_NEAR(player->transform().position().y, 0.0f, 0.3f);
}

TEST_F(GameSceneContent, EscapePausesTheFightAndResumesIt) {
    auto& gsc = play(2, 1);
    untilStarted(gsc);
    tap(eng::KeyCode::Escape);
    EXPECT_TRUE(ui().isShown("Pause Screen"));
    seconds(2.0f);
    EXPECT_FLOAT_EQ(world().time().timeScale(), 0.0f);
    const float clock = gsc.remainingTime;
    seconds(3.0f);
    EXPECT_FLOAT_EQ(gsc.remainingTime, clock);  // the clock stands still while paused
    tap(eng::KeyCode::Escape);
    EXPECT_FALSE(ui().isShown("Pause Screen"));
    EXPECT_FLOAT_EQ(world().time().timeScale(), 1.0f);
}

TEST_F(GameSceneContent, RunningOutOfTimeShowsGameOverAsTimeUp) {
    auto& gsc = play(2, 1);
    untilStarted(gsc);
    gsc.startTime -= GameSceneController::LevelSeconds;  // as if the whole allowance were played
    seconds(0.5f);
    EXPECT_TRUE(gsc.isGameOver);
    ASSERT_TRUE(ui().isShown("GameOver"));
    EXPECT_NE(world().find("UI/GameOver/Title"), nullptr);
    EXPECT_EQ(world().find("UI/GameOver/Title")->getComponent<eng::Text>()->text, "TIME UP");
    EXPECT_EQ(world().find("UI/HUD/Clock/Time")->getComponent<eng::Text>()->text, "00 : 00");
}

}  // namespace
