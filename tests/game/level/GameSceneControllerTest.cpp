// The scene controller: arena loading, the loading bar, the level clock, time-out and resume.
#include <vector>

#include "game/core/EventManager.h"
#include "game/core/GameController.h"
#include "game/level/GameSceneController.h"
#include "game/level/LoadingBar.h"
#include "support/TestWorld.h"

using namespace yb;

namespace {

// Checks the scene controller's own rules in a scene with little more than the controller in it,
// so arena choice, loading steps and clock are seen apart from the fight. loadGame() selects the
// mission, loads the scene and returns the controller; clock tests then call startGame()
// themselves, with no count-down, and let world time run. Some ends of a level are reached by
// waiting, others staged by writing the controller's public state before retryGame(). The time
// text is tested without a world.
class GameSceneFixture : public testing_support::TestWorld {
protected:
    // A bare "Game" scene: the controller, optionally a loading bar, and an empty arena scene.
    GameSceneController& loadGame(int mission, int level = 1, bool withBar = false) {
        auto& hub = GameController::Instance(world());
        hub.SelectedMission = mission;
        hub.SelectedLevel = level;
        // Captured by value, because the registered function may outlive this call and its
        // parameters.
        world().scenes().registerScene("Game", [withBar](eng::World& w) {
            w.createObject("GameSceneController")->addComponent<GameSceneController>();
            if (withBar) w.createObject("Bar")->addComponent<LoadingBar>();
        });
        // Carries the name the controller picks for mission 1; one object is enough, as only the
        // loading and activation are checked.
        world().scenes().registerScene("Arena_Yard", [](eng::World& w) { w.createObject("Yard"); });
        world().scenes().loadScene("Game");
        frames(1);
        return *hub.gameSceneController;
    }
    std::string activeScene() { return world().scenes().activeScene().name; }
};

TEST_F(GameSceneFixture, MissionOneLoadsTheYardOnTopAndMakesItActiveAfterLoading) {
    auto& gsc = loadGame(1, 7);
    EXPECT_EQ(gsc.sceneval, "Arena_Yard");
    EXPECT_EQ(gsc.selectedlevel, 7);
    // The yard is present a frame later while "Game" is still active: loading an arena and
    // activating it are separate steps.
    frames(1);
    EXPECT_NE(world().scenes().getSceneByName("Arena_Yard"), nullptr);
    EXPECT_EQ(activeScene(), "Game");
    seconds(1.3f);  // 0.1 s without a bar, then 1 s after placing the player
    EXPECT_EQ(activeScene(), "Arena_Yard");
}

TEST_F(GameSceneFixture, OtherMissionsLoadNoArenaAndKeepGameActive) {
    auto& gsc = loadGame(2);
    seconds(2.0f);
    EXPECT_TRUE(gsc.sceneval.empty());
    EXPECT_EQ(world().scenes().getSceneByName("Arena_Yard"), nullptr);
    EXPECT_EQ(activeScene(), "Game");
}

TEST_F(GameSceneFixture, LoadingBarStepsBySevenHundredthsUpToTheFirstValueAtOrAboveOne) {
    loadGame(2, 1, true);
    auto* bar = world().findObjectOfType<LoadingBar>();
    ASSERT_NE(bar, nullptr);
    std::vector<float> seen;
    for (int i = 0; i < 200; ++i) {
        frames(1);
        // A value stays for several frames, so repeats are skipped and the list holds one entry
        // for each step, without the initial 0.
        if (bar->amount() > 0.0f && (seen.empty() || bar->amount() != seen.back())) seen.push_back(bar->amount());
    }
    // From 0.2 in steps of 0.07: the twelfth value is 0.97, still below one, and the thirteenth is
    // 0.2 + 12 * 0.07 = 1.04, where the bar stops.
    ASSERT_EQ(seen.size(), 13u);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], 0.2f + 0.07f * static_cast<float>(i), 1e-4f);
    EXPECT_NEAR(seen.back(), 1.04f, 1e-4f);
}

TEST_F(GameSceneFixture, ClockRunsOutAfterThreeHundredSecondsWithModeTwo) {
    auto& gsc = loadGame(2);
    int gameOvers = 0;
    EventManager::events(world()).gameOver.add([&] { ++gameOvers; });
    gsc.startGame();
    EXPECT_TRUE(gsc.isGameStarted);
    seconds(150.0f);
    EXPECT_NEAR(gsc.remainingTime, 150.0f, 0.05f);
    // The reading may fall just under 150 s and show 02 : 29 instead of 02 : 30, so only the
    // minutes are compared.
    EXPECT_EQ(GameSceneController::getTimeString(gsc.remainingTime).substr(0, 3), "02 ");
    // Ends at 300.05 s, after the clock has run out but before the event that follows 0.1 s later.
    seconds(150.05f);
    EXPECT_TRUE(gsc.isGameOver);
    EXPECT_EQ(gsc.gameOverMode, GameSceneController::ModeTimeUp);
    EXPECT_EQ(gameOvers, 0);  // raised 0.1 s later
    seconds(0.15f);
    EXPECT_EQ(gameOvers, 1);
    seconds(5.0f);
    EXPECT_EQ(gameOvers, 1);  // the stopped clock does not end the level again
}

TEST_F(GameSceneFixture, RetryAfterTimeOutGivesOneHundredAndFiveSeconds) {
    auto& gsc = loadGame(2);
    int retries = 0;
    EventManager::events(world()).gameRetried.add([&] { ++retries; });
    gsc.startGame();
    seconds(300.3f);
    ASSERT_TRUE(gsc.isGameOver);
    seconds(30.0f);
    gsc.retryGame(5.0f);
    EXPECT_FALSE(gsc.isGameOver);
    EXPECT_EQ(retries, 1);
    frames(1);
    // A time-out grants 100 s plus the 5 passed in, counted from the retry: the 30 s of waiting
    // are not taken off.
    EXPECT_NEAR(gsc.remainingTime, 105.0f, 0.05f);  // however late the player decided
    seconds(104.0f);
    EXPECT_FALSE(gsc.isGameOver);
    // One frame + 104 s + 1 s is just over the 105 s granted.
    seconds(1.0f);
    EXPECT_TRUE(gsc.isGameOver);
}

TEST_F(GameSceneFixture, RetryAfterDefeatGivesTheSecondsAndFullHealthOtherModesNothing) {
    auto& gsc = loadGame(2);
    gsc.startGame();
    seconds(10.0f);
    // The defeat is staged by hand and gameOverMode is left as it was, so retryGame() does not
    // take the time-out path.
    gsc.isGameOver = true;
    gsc.PlayerHealth = 0.0f;
    gsc.retryGame(20.0f);
    EXPECT_FALSE(gsc.isGameOver);
    EXPECT_FLOAT_EQ(gsc.PlayerHealth, 100.0f);
    frames(1);
    // 300 - 10 played + 20 granted = 310: the seconds are added to what was left and may exceed
    // the full allowance.
    EXPECT_NEAR(gsc.remainingTime, 310.0f, 0.1f);
    gsc.isGameOver = true;
    // With this mode retryGame() must change nothing, so the level stays over.
    gsc.gameOverMode = 4;
    gsc.retryGame(20.0f);
    EXPECT_TRUE(gsc.isGameOver);
}

TEST_F(GameSceneFixture, WonLevelStopsTheClock) {
    auto& gsc = loadGame(2);
    gsc.startGame();
    seconds(1.0f);
    gsc.GameComplete();
    // Longer than the whole 300 s allowance, so a clock still running would have ended the level.
    seconds(400.0f);
    EXPECT_FALSE(gsc.isGameOver);
    EXPECT_TRUE(gsc.isGameCompleted);
}

// A time in seconds and the exact text expected for it, spaces included.
struct TimeCase {
    float t;
    const char* text;
};

class GameSceneTimeString : public ::testing::TestWithParam<TimeCase> {};

TEST_P(GameSceneTimeString, Formats) { EXPECT_EQ(GameSceneController::getTimeString(GetParam().t), GetParam().text); }

// Pins the format as the HUD shows it. Fractions are cut, not rounded: 299.6 gives 4 * 60 + 59, so
// 04 : 59. From 10 to 59 s the text starts with a space, minutes get a 0 in front even at ten, as
// in 010 : 00, and a time below zero reads as zero.
INSTANTIATE_TEST_SUITE_P(GameSceneClock, GameSceneTimeString,
                         ::testing::Values(TimeCase{9.9f, "00 : 09"}, TimeCase{0.0f, "00 : 00"}, TimeCase{10.0f, " 00 : 10"},
                                           TimeCase{59.0f, " 00 : 59"}, TimeCase{60.0f, "01 : 00"},
                                           TimeCase{65.0f, "01 : 05"}, TimeCase{75.0f, "01 : 15"},
                                           TimeCase{299.6f, "04 : 59"}, TimeCase{600.0f, "010 : 00"},
                                           TimeCase{-0.01f, "00 : 00"}));

}  // namespace
