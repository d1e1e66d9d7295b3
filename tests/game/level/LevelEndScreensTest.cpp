// The level-end screens: rewards and unlock on "Level Complete", next level, the save-me panel,
// the continue after a time-out, pause and resume.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/data/ZrGameDataLoaderInspector.h"
#include "game/economy/StoreManager.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/screens/UIManager.h"
#include "game/level/GameOverUIHandler.h"
#include "game/level/GameSceneController.h"
#include "game/level/LevelCompleteUIController.h"
#include "game/level/PauseUI.h"
#include "game/level/RetryUIController.h"
#include "game/level/ScoreManager.h"
#include "support/TestWorld.h"

using namespace yb;

namespace {

// Builds small fights and screens in a test world and checks what the level-end code leaves
// behind: label texts, wallet totals, the unlocked-level preference, the loaded scene and the time
// scale. The helpers are called in order: managers first, then the selection in the hub, then the
// fight, then the screen. Screens are built inactive and switched on last, because activation
// starts their work and they read the selection, the player's health and the level table at that
// point. The hub and the stored preferences carry state between the pieces.
class LevelEnd : public testing_support::TestWorld {
protected:
    GameController& hub() { return GameController::Instance(world()); }

    // The long-lived managers and a level table whose mission 1, level 2 pays 100, 20, 50.
    void managers() {
        auto* table = make("LevelTable")->addComponent<ZrGameDataLoaderInspector>();
        table->mission.resize(1);
        table->mission[0].levels.resize(22);
        // The hub counts missions and levels from 1 but the table from 0, so mission 1, level 2 is
        // mission[0].levels[1]. The three figures are cash, coins and XP, in that order.
        table->mission[0].levels[1].bonusList = {100, 20, 50};
        wallet = make("Wallet")->addComponent<StoreManager>();
        make("Scores")->addComponent<ScoreManager>();
        // One frame lets the new components start before a test relies on them.
        frames(1);
    }
    // A bare fight: the scene controller with a player of the given hit points.
    GameSceneController& fight(int hp) {
        // The builder is empty, so loading this scene adds no objects to the bare fight.
        world().scenes().registerScene("Arena_Yard", [](eng::World&) {});
        gsc = make("GameSceneController")->addComponent<GameSceneController>();
        auto* player = make("Player");
        player->setTag("Player");
        auto* health = player->addComponent<HealthSystem>();
        health->MaxHp = 100;
        health->CurrentHp = hp;
        frames(1);
        // Handed over by hand after the frame, so the health the tests chose is the one the
        // controller's player has.
        gsc->playerObj = player;
        return *gsc;
    }
    eng::Text* label(eng::GameObject* parent, const char* name) {
        return make(name, parent)->addComponent<eng::Text>();
    }
    // The "Level Complete" screen, built inactive as the fight's screen list keeps it.
    LevelCompleteUIController& completeScreen() {
        screen = make("Level Complete");
        // Must come before the component is added: the rewards are worked out on activation, and
        // the labels below have to be wired by then.
        screen->setActive(false);
        auto* c = screen->addComponent<LevelCompleteUIController>();
        c->enemiesPointLbl = label(screen, "Cash");
        c->headShotLbl = label(screen, "Pickups");
        c->healthlbl = label(screen, "Health");
        c->totalPoints = label(screen, "Total");
        c->completeRoot = make("Results", screen);
        // Switched off on its own account, so activating the parent screen does not reveal the
        // results.
        c->completeRoot->setActive(false);
        return *c;
    }
    void registerMenuAndGame() {
        // Each scene leaves one named marker object, and finding it tells a test which scene was
        // loaded.
        world().scenes().registerScene("Game", [](eng::World& w) { w.createObject("FightMarker"); });
        world().scenes().registerScene("MainMenuNew", [](eng::World& w) { w.createObject("MenuMarker"); });
    }

    // Stays null unless managers() has run, so only tests that call it may use the wallet.
    StoreManager* wallet = nullptr;
    GameSceneController* gsc = nullptr;
    eng::GameObject* screen = nullptr;
};

// The total is 100 level cash + 25 collected + 240 for health, three points for each of the 80 hit
// points, which makes 365. The wallet ends another 100 higher, at 465, the same amount as the
// level's cash bonus. Level 2 is the newest one unlocked, so finishing it moves the preference
// from 1_2 to 1_3.
TEST_F(LevelEnd, WorkedRewardExample) {
    world().prefs().setString("unlockedMissions", "1_2");
    managers();
    hub().SelectedMission = 1;
    hub().SelectedLevel = 2;
    auto& g = fight(80);
    g.collectablePoints = 25;
    auto& c = completeScreen();
    screen->setActive(true);
    EXPECT_EQ(c.enemiesPointLbl->text, "100");
    EXPECT_EQ(c.headShotLbl->text, "25");
    EXPECT_EQ(c.healthlbl->text, "240");
    EXPECT_EQ(c.totalPoints->text, "365");
    EXPECT_EQ(wallet->GetTotalCashCount(), 365 + 100);
    EXPECT_EQ(wallet->GetTotalXPCount(), 50);
    EXPECT_EQ(world().prefs().getString("unlockedMissions"), "1_3");
}

// With no health and nothing collected the total is just the level's 100, and the further 100
// brings the wallet to 200. Level 9 is already unlocked, so finishing level 2 must not pull the
// preference back to 1_3.
TEST_F(LevelEnd, ReplayingAnOldLevelPaysAgainWithoutUnlockingAndZeroHealthAddsNothing) {
    world().prefs().setString("unlockedMissions", "1_9");
    managers();
    hub().SelectedLevel = 2;
    fight(0);
    auto& c = completeScreen();
    screen->setActive(true);
    EXPECT_EQ(c.healthlbl->text, "0");
    EXPECT_EQ(wallet->GetTotalCashCount(), 200);
    EXPECT_EQ(world().prefs().getString("unlockedMissions"), "1_9");
}

// Only the score manager is made here, and managers() is skipped on purpose. Unlocking must not
// depend on the wallet, while the labels stay as they were created.
TEST_F(LevelEnd, WithoutAWalletNothingIsShownButTheLevelStillUnlocks) {
    world().prefs().setString("unlockedMissions", "1_2");
    make("Scores")->addComponent<ScoreManager>();
    frames(1);
    hub().SelectedLevel = 2;
    fight(50);
    auto& c = completeScreen();
    screen->setActive(true);
    EXPECT_EQ(c.totalPoints->text, "");
    EXPECT_EQ(world().prefs().getString("unlockedMissions"), "1_3");
}

TEST_F(LevelEnd, ResultsAppearOnlyWhenTheBannerHandsOver) {
    managers();
    fight(50);
    auto& c = completeScreen();
    screen->setActive(true);
    EXPECT_FALSE(c.completeRoot->activeSelf());
    // The handler is reached by its name as a string, so renaming it on one side only would leave
    // the results hidden.
    screen->sendMessage("PlayAnimation");
    EXPECT_TRUE(c.completeRoot->activeSelf());
}

struct NextCase {
    int level;
    int selectedAfter;
    const char* marker;  // object of the scene that loads
};

class LevelNext : public LevelEnd, public ::testing::WithParamInterface<NextCase> {};

TEST_P(LevelNext, GoesOnOrBackToTheMenu) {
    registerMenuAndGame();
    hub().SelectedLevel = GetParam().level;
    auto* c = make("Controls")->addComponent<LevelCompleteUIController>();
    frames(1);
    // Next() is called in slowed time, and the scene must still be loaded after a single frame.
    world().time().setTimeScale(0.2f);
    c->Next();
    frames(1);
    EXPECT_EQ(hub().SelectedLevel, GetParam().selectedAfter);
    EXPECT_NE(world().find(GetParam().marker), nullptr);
}

// The two sides of the limit: from 21 the selection moves to 22 and the fight loads, while from 22
// it moves to 23 and the menu loads instead.
INSTANTIATE_TEST_SUITE_P(LevelNextCases, LevelNext,
                         ::testing::Values(NextCase{22, 23, "MenuMarker"}, NextCase{21, 22, "FightMarker"}));

class LevelSaveMe : public LevelEnd {
protected:
    RetryUIController& panel() {
        // The notice is created from this template by name, so it has to be registered before
        // retryPressed() can show it.
        world().resources().registerTemplate("NotEnoughCashUI", [](eng::GameObject& root) {
            root.addComponent<eng::RectTransform>();
        });
        auto* go = make("SaveMe");
        go->addComponent<eng::RectTransform>();
        go->setActive(false);
        auto* r = go->addComponent<RetryUIController>();
        r->timerSprite = make("Timer", go)->addComponent<eng::Image>();
        r->detail = label(go, "Detail");
        // Activated only after the timer picture and the detail label are wired, since opening the
        // panel fills in the text and starts the timer.
        go->setActive(true);
        return *r;
    }
};

// Continuing costs 500, so 400 must leave the wallet untouched and the panel open, with the notice
// placed as a child of the panel.
TEST_F(LevelSaveMe, FourHundredCashIsNotEnough) {
    managers();
    wallet->addCash(400);
    auto& r = panel();
    r.retryPressed();
    EXPECT_TRUE(logged("Not enough cash"));
    EXPECT_EQ(wallet->GetTotalCashCount(), 400);
    EXPECT_TRUE(r.gameObject().activeSelf());
    auto* shown = r.transform().find("NotEnoughCashUI");
    ASSERT_NE(shown, nullptr);
    auto* rect = shown->gameObject().getComponent<eng::RectTransform>();
    // Anchors at opposite corners with no lower offset make the notice stretch with its parent
    // instead of keeping a fixed size.
    EXPECT_EQ(rect->anchorMin, eng::Vec2(0.0f));
    EXPECT_EQ(rect->anchorMax, eng::Vec2(1.0f));
    EXPECT_EQ(rect->offsetMin(), eng::Vec2(0.0f));
}

TEST_F(LevelSaveMe, SixHundredCashPaysFiveHundredAndCloses) {
    managers();
    wallet->addCash(600);
    auto& r = panel();
    EXPECT_EQ(r.detail->text, "Out of Health, Enemies attacked on you badly");
    r.retryPressed();
    EXPECT_EQ(wallet->GetTotalCashCount(), 100);
    EXPECT_FALSE(r.gameObject().activeSelf());
    EXPECT_FALSE(r.isTimerOn);
}

TEST_F(LevelSaveMe, TimerDrainsInFiveSecondsAndClosesThePanel) {
    auto& r = panel();
    seconds(4.8f);
    EXPECT_TRUE(r.gameObject().activeSelf());
    // The fill is the share of the five seconds left: 1 - 4.8 / 5 = 0.04. The next 0.3 seconds
    // bring the total to 5.1, just past the end.
    EXPECT_NEAR(r.timerSprite->fillAmount(), 0.04f, 0.01f);
    seconds(0.3f);
    EXPECT_FALSE(r.gameObject().activeSelf());
}

TEST_F(LevelEnd, ContinueAfterATimeOutGivesTimeBackAndClosesGameOver) {
    registerMenuAndGame();
    hub().SelectedMission = 2;
    auto& g = fight(100);
    auto* ui = make("UI")->addComponent<UIManager>();
    auto* over = make("GameOverScreen");
    ui->addScreen("GameOver", over);
    over->setActive(false);
    auto* handler = over->addComponent<GameOverUIHandler>();
    g.startGame();
    frames(1);
    g.uiManager = ui;
    // Runs the fight just past its time limit. The assertion stops the test here if the fight is
    // not over, because the continue below would then prove nothing.
    seconds(300.2f);
    ASSERT_TRUE(ui->isShown("GameOver"));
    handler->WatchVideo();  // no ads in this run: the fight stays over
    EXPECT_TRUE(logged("Video Not Available !!!"));
    EXPECT_TRUE(g.isGameOver);
    // Called directly in place of a finished video. The value 1 is the result that grants the
    // continue.
    handler->OnFinished(1);
    EXPECT_FALSE(g.isGameOver);
    EXPECT_FALSE(ui->isShown("GameOver"));
    frames(1);
    // The continue gives 100 seconds; the tolerance covers the frame that has already used up a
    // little of them.
    EXPECT_NEAR(g.remainingTime, 100.0f, 0.3f);
}

TEST_F(LevelEnd, PauseFreezesAfterItsFadeAndResumeRestoresTheFight) {
    auto* ui = make("UI")->addComponent<UIManager>();
    auto* pauseScreen = make("Pause");
    auto* touch = make("Touch");
    ui->addScreen("Pause Screen", pauseScreen);
    ui->addScreen("TouchScreenControls", touch);
    pauseScreen->setActive(false);
    auto* pause = pauseScreen->addComponent<PauseUI>();
    pause->sensitivity = make("Slider", pauseScreen)->addComponent<eng::Slider>();
    pause->sensitivity->onValueChanged.addCall(*pause, "sensitivityChanged");
    world().prefs().setFloat("sensitivity", 0.8f);
    frames(1);
    ui->ShowMenuWithOutCLosing("Pause Screen");
    frames(1);
    // The slider sits 0.5 below the stored sensitivity: 0.8 is shown as 0.3, and moving the slider
    // to 0.1 stores 0.6.
    EXPECT_NEAR(pause->sensitivity->value(), 0.3f, 1e-5f);
    // The freeze waits for the fade, so time still runs normally after 1.4 seconds and has stopped
    // 0.2 seconds later.
    seconds(1.4f);
    EXPECT_FLOAT_EQ(world().time().timeScale(), 1.0f);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(world().time().timeScale(), 0.0f);
    pause->sensitivity->setValue(0.1f);
    EXPECT_NEAR(world().prefs().getFloat("sensitivity"), 0.6f, 1e-5f);
    pause->Resume();
    EXPECT_FALSE(ui->isShown("Pause Screen"));
    EXPECT_TRUE(ui->isShown("TouchScreenControls"));
    EXPECT_FLOAT_EQ(world().time().timeScale(), 1.0f);
    // Resumed at once: the freeze that was due must not follow.
    ui->ShowMenuWithOutCLosing("Pause Screen");
    frames(3);
    pause->Resume();
    // Longer than the fade, so a freeze left pending by the early Resume() would have struck by
    // now.
    seconds(2.0f);
    EXPECT_FLOAT_EQ(world().time().timeScale(), 1.0f);
}

}  // namespace
