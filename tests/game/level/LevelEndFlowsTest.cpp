// The ends of a level as a player meets them in the assembled "Game" scene: running out of
// time, being knocked out, paying to go on, winning, and pausing at the last moment.
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/services/AdScripts.h"
#include "engine/services/PlatformServices.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/economy/StoreManager.h"
#include "game/fighting/enemies/EnemyAI.h"
#include "game/fighting/enemies/EnemyManager.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/player/PlayerCombat.h"
#include "game/fighting/screens/UIManager.h"
#include "game/level/GameSceneController.h"
#include "game/level/LevelCompleteUIController.h"
#include "support/TestWorld.h"

using namespace yb;

namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr int SturdyHp = 1000000;

class LevelEndFlows : public testing_support::TestWorld {
protected:
    // Into a fight, until the count-down has started the clock.
    GameSceneController& play(int mission = 2, int level = 1) {
        content::registerScenes(world());
        hub().SelectedMission = mission;
        hub().SelectedLevel = level;
        world().scenes().loadScene("Game");
        frames(1);
        GameSceneController& g = *hub().gameSceneController;
        for (int f = 0; f < 60 * 15 && !g.isGameStarted; ++f) frames(1);
        EXPECT_TRUE(g.isGameStarted);
        frames(1);  // the clock's first reading
        // Sturdy enough to stand the enemies for the whole clock: only knockOut() ends him.
        HealthSystem& health = *player().getComponent<HealthSystem>();
        health.MaxHp = health.CurrentHp = SturdyHp;
        health.SendUpdateEvent();
        return g;
    }
    GameController& hub() { return GameController::Instance(world()); }
    GameSceneController& gsc() { return *hub().gameSceneController; }
    UIManager& ui() { return *UIManager::find(world()); }
    eng::GameObject& player() { return *world().findWithTag("Player"); }
    PlayerCombat& combat() { return *player().getComponent<PlayerCombat>(); }
    StoreManager& wallet() { return *hub().storeManager; }
    eng::ScriptedInput& keys() { return eng::Input::of(world()).scripted(); }
    std::string text(const char* path) { return world().find(path)->getComponent<eng::Text>()->text; }
    void click(const char* path) {
        world().find(path)->getComponent<eng::Button>()->click();
        frames(2);
    }

    // Plays on, untouched, until the clock has run out and the screen has come up.
    void runOutOfTime() {
        seconds(gsc().remainingTime + 0.3f);
        ASSERT_TRUE(gsc().isGameOver);
        ASSERT_TRUE(ui().isShown("GameOver"));
    }
    // Damage that leaves nothing, whatever the player is doing, then the 3 s until "GameOver".
    void knockOut() {
        HealthSystem& health = *player().getComponent<HealthSystem>();
        health.SubstractHealth(health.CurrentHp);
        ASSERT_TRUE(combat().isDead);
        seconds(3.1f);
        ASSERT_TRUE(ui().isShown("GameOver"));
    }
    // "CONTINUE: 500 CASH", then "PAY 500 CASH" on the save-me panel.
    void payToContinue() {
        click("UI/GameOver/Cash");
        ASSERT_TRUE(world().find("UI/GameOver/SaveMe")->activeSelf());
        click("UI/GameOver/SaveMe/PayCash");
    }
    float playerBar() {
        return world().find("UI/HUD/PlayerHealth/Bar")->getComponent<eng::Slider>()->value();
    }
    // Where the camera shows the player across the view, 0 the left edge and 1 the right.
    float playerAcrossView() {
        const eng::Camera* cam = eng::Camera::main(world());
        const auto& in = eng::Input::of(world());
        const float aspect = static_cast<float>(in.screenWidth()) / static_cast<float>(in.screenHeight());
        return cam->worldToViewportPoint(player().transform().position() + eng::Vec3(0, 1, 0), aspect).x;
    }
};

// How a level ended, how long the player took to decide, and what the continue gives.
struct ContinueCase {
    const char* name;
    float walkLeft;          // seconds walking back to the left edge of the view first
    bool timeOutFirst;       // the clock ran out and the player paid on before this end
    float playedBeforeKO;    // seconds of fight before the knock-out; < 0: the clock ran out
    float decideSeconds;     // on the "GameOver" screen before paying
    const char* title;
    const char* detail;      // the save-me panel's line
    float clockAfter;        // seconds on the clock once the fight goes on
};

constexpr const char* KnockedOutLine = "Out of Health, Enemies attacked on you badly";

class LevelContinue : public LevelEndFlows, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(LevelContinue, APaidContinueRevivesOrGivesTimeAndTheClockAgreesWithTheHud) {
    const ContinueCase& c = GetParam();
    play(1, 1);
    wallet().addCash(5000);
    keys().press(eng::KeyCode::LeftArrow);
    seconds(c.walkLeft);
    keys().release(eng::KeyCode::LeftArrow);
    if (c.timeOutFirst) {
        runOutOfTime();
        payToContinue();
        ASSERT_FALSE(gsc().isGameOver);
    }
    float clockAtEnd = 0.0f;
    if (c.playedBeforeKO < 0.0f) {
        runOutOfTime();
    } else {
        seconds(c.playedBeforeKO);
        clockAtEnd = gsc().remainingTime;
        knockOut();
        EXPECT_EQ(gsc().gameOverMode, GameSceneController::ModeDefeated);
    }
    EXPECT_EQ(text("UI/GameOver/Title"), c.title);
    seconds(c.decideSeconds);
    // The clock does not run behind the screen, and the HUD shows what it holds.
    EXPECT_EQ(text("UI/HUD/Clock/Time"), GameSceneController::getTimeString(gsc().remainingTime));
    if (c.playedBeforeKO >= 0.0f) {
        EXPECT_NEAR(gsc().remainingTime, clockAtEnd, Frame);
    }

    click("UI/GameOver/Cash");
    EXPECT_EQ(text("UI/GameOver/SaveMe/Detail"), c.detail);
    const int cash = wallet().GetTotalCashCount();
    click("UI/GameOver/SaveMe/PayCash");
    EXPECT_EQ(wallet().GetTotalCashCount(), cash - 500);
    EXPECT_FALSE(gsc().isGameOver);
    EXPECT_FALSE(combat().isDead);
    EXPECT_FALSE(ui().isShown("GameOver"));
    const float expected = c.clockAfter > 0.0f ? c.clockAfter : clockAtEnd;
    EXPECT_NEAR(gsc().remainingTime, expected, 3 * Frame);
    EXPECT_EQ(text("UI/HUD/Clock/Time"), GameSceneController::getTimeString(gsc().remainingTime));
    const HealthSystem& health = *player().getComponent<HealthSystem>();
    EXPECT_FLOAT_EQ(playerBar(), static_cast<float>(health.CurrentHp) / static_cast<float>(health.MaxHp));
    if (c.playedBeforeKO >= 0.0f) {
        EXPECT_EQ(health.CurrentHp, health.MaxHp);
    }

    // The continue can be played: the fight runs on, a revived player back on his feet in view.
    seconds(4.0f);
    EXPECT_FALSE(gsc().isGameOver);
    EXPECT_NEAR(gsc().remainingTime, expected - 4.0f, 0.1f);
    if (c.playedBeforeKO >= 0.0f) {
        EXPECT_GT(playerAcrossView(), 0.1f);
        EXPECT_LT(playerAcrossView(), 0.9f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LevelContinue,
    ::testing::Values(
        ContinueCase{"TimeUp", 0.0f, false, -1.0f, 120.0f, "TIME UP", "Out of Time, the level clock ran out", 100.0f},
        ContinueCase{"KnockOut", 0.0f, false, 20.0f, 120.0f, "KNOCKED OUT", KnockedOutLine, 0.0f},
        ContinueCase{"KnockOutAtTheLeftEdge", 4.0f, false, 0.0f, 5.0f, "KNOCKED OUT", KnockedOutLine, 0.0f},
        ContinueCase{"KnockOutInExtraTime", 0.0f, true, 30.0f, 60.0f, "KNOCKED OUT", KnockedOutLine, 0.0f},
        ContinueCase{"KnockOutInTheLastSeconds", 0.0f, true, 97.0f, 10.0f, "KNOCKED OUT", KnockedOutLine,
                     GameSceneController::MinSecondsAfterContinue}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEndFlows, OnceTimeIsUpThePlayerCannotActUntilAContinue) {
    play();
    wallet().addCash(1000);
    runOutOfTime();
    seconds(3.0f);  // a knock-down in flight at the last moment lands
    const eng::Vec3 at = player().transform().position();
    const float lastAttack = combat().lastAttackTime;
    keys().press(eng::KeyCode::RightArrow);
    for (int i = 0; i < 5; ++i) {
        keys().tap(eng::KeyCode::Z);
        seconds(0.2f);
    }
    EXPECT_NEAR(player().transform().position().x, at.x, 1e-3f);
    EXPECT_EQ(combat().lastAttackTime, lastAttack);
    keys().release(eng::KeyCode::RightArrow);
    payToContinue();
    seconds(2.5f);  // back down from the drop
    // The enemies fight again too, so a press may meet him reeling: he punches within a few.
    for (int i = 0; i < 15 && combat().lastAttackTime == lastAttack; ++i) {
        keys().tap(eng::KeyCode::Z);
        seconds(0.2f);
    }
    EXPECT_NE(combat().lastAttackTime, lastAttack);
}

TEST_F(LevelEndFlows, AWonLevelStopsTheClockPaysWhatItListsAndNoGameOverFollows) {
    play(1, 1);  // one wave; 100 cash of reward and again as the level's bonus
    const int before = wallet().GetTotalCashCount();
    seconds(10.0f);
    for (const auto& enemy : std::vector<eng::Ref<EnemyAI>>(EnemyManager::of(world()).getActiveEnemies()))
        enemy->getComponent<HealthSystem>()->SubstractHealth(1000);
    for (int f = 0; f < 60 * 20 && !gsc().isGameCompleted; ++f) frames(1);
    ASSERT_TRUE(gsc().isGameCompleted);  // on the last fall, before the results open
    // A blow that lands after the win knocks nobody out.
    player().getComponent<HealthSystem>()->SubstractHealth(SturdyHp);
    EXPECT_FALSE(combat().isDead);
    for (int f = 0; f < 60 * 20 && !ui().isShown("Level Complete"); ++f) frames(1);
    ASSERT_TRUE(ui().isShown("Level Complete"));
    const float clock = gsc().remainingTime;
    EXPECT_GT(clock, 270.0f);
    seconds(400.0f);
    EXPECT_FALSE(gsc().isGameOver);
    EXPECT_FALSE(ui().isShown("GameOver"));
    EXPECT_FLOAT_EQ(gsc().remainingTime, clock);
    auto& results = *world().findObjectOfType<LevelCompleteUIController>();
    const int sum = std::stoi(results.enemiesPointLbl->text) + std::stoi(results.headShotLbl->text) +
                    std::stoi(results.healthlbl->text) + std::stoi(results.levelBonusLbl->text);
    EXPECT_EQ(results.levelBonusLbl->text, "100");
    EXPECT_EQ(std::stoi(results.totalPointLbl->text), sum);
    EXPECT_EQ(wallet().GetTotalCashCount() - before, sum);
}

TEST_F(LevelEndFlows, WatchingAVideoWithNoneToShowSaysSoOnTheScreen) {
    std::string error;
    eng::applyAdScripts(eng::PlatformServices::of(world()), *eng::parseAdScripts("none", error));
    play();
    knockOut();
    click("UI/GameOver/Video");
    auto* toast = world().find("UI/GameOver/NotEnoughAnimatedText");
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->activeInHierarchy());
    EXPECT_EQ(toast->getComponentInChildren<eng::Text>()->text, "Video Not Available !!!");
    EXPECT_TRUE(ui().isShown("GameOver"));
    EXPECT_TRUE(combat().isDead);
}

// The pause asked for around the moment the clock runs out, in seconds from that moment.
class PauseAtTimeUp : public LevelEndFlows, public ::testing::WithParamInterface<float> {};

TEST_P(PauseAtTimeUp, OnlyOneOfPauseAndGameOverIsShown) {
    play();
    const float pauseAt = GetParam();
    seconds(gsc().remainingTime + pauseAt);
    keys().tap(eng::KeyCode::Escape);
    seconds(std::max(0.0f, -pauseAt) + 0.3f);
    for (int f = 0; f < 120; ++f) {
        frames(1);
        ASSERT_FALSE(ui().isShown("Pause Screen") && ui().isShown("GameOver")) << "frame " << f;
    }
    EXPECT_TRUE(ui().isShown("GameOver"));
    EXPECT_FLOAT_EQ(world().time().timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Moments, PauseAtTimeUp, ::testing::Values(-1.0f, -0.3f, 0.05f, 1.0f));

}  // namespace
