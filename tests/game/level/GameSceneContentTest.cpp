// The assembled fight scene: screens by name, the loading and count-down hand-over, the arena
// of each mission, and the player placed on the floor.
#include "content/ArenaYard.h"
#include "content/GameScene.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/data/ZrGameDataLoaderInspector.h"
#include "game/fighting/health/KillBox.h"
#include "game/fighting/player/PlayerCombat.h"
#include "game/fighting/screens/UIManager.h"
#include "game/level/GameSceneController.h"
#include "support/TestWorld.h"

using namespace yb;

namespace {

// Loads the full fight content into a test world and plays it by frames and key presses, checking
// what a player would see: screens, clock, arena and his own position. play() has to come first,
// as it stores the chosen mission and level, registers both scenes and returns the controller of
// the loaded one. Tests that need a running clock continue with untilStarted(), while screens and
// objects are looked up afresh in the loaded world.
class GameSceneContent : public testing_support::TestWorld {
protected:
    GameSceneController& play(int mission, int level) {
        auto& hub = GameController::Instance(world());
        // Chosen before the load, because the arena depends on the mission.
        hub.SelectedMission = mission;
        hub.SelectedLevel = level;
        world().scenes().registerScene("Game", content::buildGameScene);
        world().scenes().registerScene("Arena_Yard", content::buildArenaYard);
        world().scenes().loadScene("Game");
        // The scene comes up during this frame; the controller pointer is dereferenced right after
        // it.
        frames(1);
        return *hub.gameSceneController;
    }
    UIManager& ui() { return *UIManager::find(world()); }
    // Plays until the count-down has started the clock.
    void untilStarted(GameSceneController& gsc) {
        // At most 720 frames, 12 s at 60 a second, so a count-down that never ends fails the check
        // below instead of hanging the run.
        for (int f = 0; f < 60 * 12 && !gsc.isGameStarted; ++f) frames(1);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(gsc.isGameStarted);
    }
    void tap(eng::KeyCode key) {
        // The tap needs a frame to be seen, so callers can check its effect as soon as this
        // returns.
        eng::Input::of(world()).scripted().tap(key);
        frames(1);
    }
};

TEST_F(GameSceneContent, EveryFightScreenIsListedAndOnlyLoadingShowsAtFirst) {
    play(2, 1);
    frames(1);
    for (const char* name : {"Loading", "CounterPanel", "TouchScreenControls", "GameOver", "Level Complete", "Pause Screen"}) {
        bool listed = false;
        // An entry counts only when its object is set too, not just its name.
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
    // Loading may take up to 4 s and the count-down about 5.4 s, so 12 s leaves room for both.
    for (int f = 0; f < 60 * 12 && startedAt < 0.0f; ++f) {
        frames(1);
        // Noted only the first time, so later frames with the panel up do not move the moment.
        if (counterAt < 0.0f && ui().isShown("CounterPanel")) counterAt = world().time().time();
        if (gsc.isGameStarted) startedAt = world().time().time();
    }
    // The bar's steps, the second after placing the player and the read briefing.
    ASSERT_GT(counterAt, 1.5f);
    EXPECT_LT(counterAt, 4.0f);
    EXPECT_FALSE(ui().isShown("Loading"));
    // The length of the count-down, measured from its panel appearing and so independent of how
    // long loading took.
    EXPECT_NEAR(startedAt - counterAt, 5.4f, 0.1f);
    EXPECT_NE(gsc.playerObj.get(), nullptr);
    EXPECT_FALSE(ui().isShown("CounterPanel"));
}

// The loading screen's typed goal, short and long, is up in full for a moment before it closes.
class LoadingBriefing : public GameSceneContent, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LoadingBriefing, IsReadInFullBeforeTheScreenCloses) {
    play(GetParam().first, GetParam().second);
    // The expected goal is read from the scene's own level data, so the test follows any change of
    // the text.
    const auto* table = world().findObjectOfType<ZrGameDataLoaderInspector>();
    ASSERT_NE(table, nullptr);
    const auto* level = table->level(GetParam().first, GetParam().second);
    ASSERT_NE(level, nullptr);
    const std::string goal = level->lvlBriefings;
    ASSERT_FALSE(goal.empty());
    frames(1);  // the screen comes up on the scene's first frame
    const eng::GameObject* shown = world().find("UI/Loading/Briefing");
    ASSERT_NE(shown, nullptr);
    const eng::Text* briefing = shown->getComponent<eng::Text>();
    float wholeSince = -1.0f;
    // The time limit ends the loop if the loading screen never closes.
    while (ui().isShown("Loading") && world().time().time() < 12.0f) {
        // Keeps the first moment at which the text is both complete and visible; text that is
        // finished but hidden does not count.
        if (wholeSince < 0.0f && briefing->text == goal && briefing->isActiveAndEnabled()) wholeSince = world().time().time();
        frames(1);
    }
    ASSERT_GE(wholeSince, 0.0f) << "closed on \"" << briefing->text << "\"";
    // The loop ends on the frame that closed the screen, so the difference is how long the whole
    // goal could be read.
    EXPECT_GE(world().time().time() - wholeSince, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, LoadingBriefing, ::testing::Values(std::pair{1, 1}, std::pair{2, 22}));

TEST_F(GameSceneContent, NobodyActsBeforeFightOn) {
    auto& gsc = play(1, 1);
    auto& keys = eng::Input::of(world()).scripted();
    // Held from before the player exists, so any movement allowed too early would show at once.
    keys.press(eng::KeyCode::RightArrow);
    eng::GameObject* player = nullptr;
    float landedX = 0.0f;
    for (int f = 0; f < 60 * 12 && !gsc.isGameStarted; ++f) {
        // A tap every tenth frame, alternating: Z at f = 0, 20, 40 and X at f = 10, 30, 50.
        if (f % 10 == 0) keys.tap(f % 20 == 0 ? eng::KeyCode::Z : eng::KeyCode::X);
        frames(1);
        if (!player) player = world().findWithTag("Player");
        // His position is not compared until the count-down is up, since he is still being placed
        // and dropping in before that.
        if (!player || !ui().isShown("CounterPanel")) continue;
        // Zero stands for not noted yet; the first count-down frame gives the place he must keep.
        if (landedX == 0.0f) landedX = player->transform().position().x;
        ASSERT_NEAR(player->transform().position().x, landedX, 1e-3f) << "at " << world().time().time();
        const UNITSTATE s = player->getComponent<PlayerCombat>()->state();
        ASSERT_TRUE(s != UNITSTATE::PUNCH && s != UNITSTATE::KICK) << "at " << world().time().time();
    }
    ASSERT_TRUE(gsc.isGameStarted);
    seconds(0.5f);
    // Walking right lowers x in this scene, hence the minus sign.
    EXPECT_LT(player->transform().position().x, landedX - 0.5f);  // on "fight on" he walks
}

TEST_F(GameSceneContent, MissionsTwoAndThreeFightOnTheSceneFloorAboveAKillBox) {
    play(3, 1);
    EXPECT_NE(world().findObjectOfType<KillBox>(), nullptr);
    EXPECT_NE(world().find("Arena/Floor"), nullptr);
    // No arena scene is loaded on top here, so the floor has to come from the "Game" scene itself.
    EXPECT_EQ(world().scenes().getSceneByName("Arena_Yard"), nullptr);
}

TEST_F(GameSceneContent, MissionOneFightsInTheYardWithItsProps) {
    play(1, 1);
    frames(2);
    EXPECT_NE(world().scenes().getSceneByName("Arena_Yard"), nullptr);
    EXPECT_NE(world().find("Yard/Floor"), nullptr);
    // The yard's floor takes the place of the scene's own one; the two must not be there together.
    EXPECT_EQ(world().find("Arena/Floor"), nullptr);
    // The yard is loaded early but becomes the active scene only after loading has finished and
    // the player is placed.
    seconds(3.5f);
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
    // Noted only when the time scale is already 0, so time that passed on the way to the stop does
    // not enter the comparison.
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
    // Covers the 0.1 s that the controller lets pass between the clock running out and the
    // game-over event.
    seconds(0.5f);
    EXPECT_TRUE(gsc.isGameOver);
    ASSERT_TRUE(ui().isShown("GameOver"));
    EXPECT_NE(world().find("UI/GameOver/Title"), nullptr);
    EXPECT_EQ(world().find("UI/GameOver/Title")->getComponent<eng::Text>()->text, "TIME UP");
    // The clock has run slightly below zero by now, and the HUD must show zero rather than a
    // negative time.
    EXPECT_EQ(world().find("UI/HUD/Clock/Time")->getComponent<eng::Text>()->text, "00 : 00");
}

}  // namespace
