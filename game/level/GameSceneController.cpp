/*
 * Brings a level up, runs its clock and decides how it ends. start opens the loading screen;
 * loadingRoutine places the player, waits for the typed goal and opens the count-down, which calls
 * startGame. From then on update derives the time left from startTime until a time-out,
 * PlayerDefeated or GameComplete stops it through isGameOver or isGameCompleted. retryGame reads
 * gameOverMode to see which loss it continues, resets the clock and clears isGameOver.
 */
#include "game/level/GameSceneController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/core/Constants.h"
#include "game/core/EventManager.h"
#include "game/core/GameController.h"
#include "game/core/Timeline.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/player/PlayerSpawnPoint.h"
#include "game/fighting/scene/FightScene.h"
#include "game/fighting/screens/UIManager.h"
#include "game/fighting/waves/EnemyWaveSystemManager.h"
#include "game/level/BaseUI.h"
#include "game/level/LoadingBar.h"
#include "game/level/typewriter.h"
#include "game/ui/LevelServices.h"

namespace yb {

namespace {
constexpr float BarStart = 0.2f;
constexpr float BarStep = 0.07f;
constexpr float BarStepMinSeconds = 0.06f;
constexpr float BarStepMaxSeconds = 0.1f;
constexpr float LoadingPauseSeconds = 0.1f;
constexpr float PlacedToDropSeconds = 1.0f;
constexpr float ShowTimeFirstSeconds = 0.5f;
constexpr float ShowTimeEverySeconds = 0.4f;
constexpr float RetryShowTimeEverySeconds = 0.2f;
constexpr float TimeUpToGameOverSeconds = 0.1f;
constexpr float TutorialCheckSeconds = 1.0f;
constexpr float AdWaitSeconds = 2.5f;
constexpr float AdAfterSeconds = 1.0f;
// The loading screen stays until its typed briefing has stood this long, but never waits
// longer than the limit for it.
constexpr float BriefingReadSeconds = 1.0f;
constexpr float BriefingWaitLimitSeconds = 8.0f;
constexpr int32_t SecondsPerMinute = 60;
}  // namespace

void GameSceneController::registerCalls() {
    // invoke, invokeRepeating and cancelInvoke find methods by these strings, so a renamed method
    // needs its name changed at those calls too.
    bind("showTime", &GameSceneController::showTime);
    bind("GameOverAccordingToMode", &GameSceneController::GameOverAccordingToMode);
    bind("startGame", &GameSceneController::startGame);
    bind("GameComplete", &GameSceneController::GameComplete);
    bind("FinalGameOver", &GameSceneController::FinalGameOver);
    bindInt("GameOver", &GameSceneController::GameOver);
    bindFloat("retryGame", &GameSceneController::retryGame);
}

void GameSceneController::awake() {
    audioSource = getComponent<eng::AudioSource>();
    auto& hub = GameController::Instance(world());
    // The count-down and the game over screen reach this controller through the hub, so it
    // registers here, before the level comes up.
    hub.gameSceneController = this;
    FightScene::registerLevel(world(), this);
    selectedMission = hub.SelectedMission;
    selectedlevel = hub.SelectedLevel;
    if (hub.SelectedMission == 1) {
        sceneval = ArenaYardScene;
        world().scenes().loadScene(sceneval, eng::LoadSceneMode::Additive);
    }
}

void GameSceneController::onEnable() { LevelServices::refreshTranslations(world()); }

void GameSceneController::start() {
    uiManager = UIManager::find(world());
    if (uiManager) uiManager->ShowMenuWithOutCLosing("Loading");
    if (LevelServices::hasSoundPlayer(world())) LevelServices::play(world(), LevelSound::InGameMusic);
    startRoutine(loadingRoutine());
}

eng::Routine GameSceneController::loadingRoutine() {
    eng::Ref<LoadingBar> bar = world().findObjectOfType<LoadingBar>();
    if (!bar) {
        co_await eng::wait(LoadingPauseSeconds);
    } else {
        bar->setAmount(BarStart);
        co_await eng::wait(LoadingPauseSeconds);
        float p = BarStart;
        // The bar is timed, not a measure of real loading. From 0.2 it takes twelve steps of 0.07,
        // about 0.7 to 1.2 s, and the last one passes 1.04 to setAmount.
        do {
            p += BarStep;
            if (bar) bar->setAmount(p);
            co_await eng::wait(world().random().range(BarStepMinSeconds, BarStepMaxSeconds));
        } while (p < 1.0f);
        co_await eng::wait(LoadingPauseSeconds);
    }
    setPlayer();
    co_await eng::wait(PlacedToDropSeconds);
    co_await waitForBriefing();
    const int32_t mission = GameController::Instance(world()).SelectedMission;
    // sceneval is filled in awake for mission 1; when it is empty the active scene stays as it is.
    if (mission >= 1 && mission <= GameController::MissionCount && !sceneval.empty())
        world().scenes().setActiveScene(sceneval);
    // The drop comes right before the loading screen closes, so the player does not fall and land
    // unseen behind it.
    dropPlayerIn();
    if (uiManager) {
        uiManager->CloseMenu("Loading");
        uiManager->ShowMenuWithOutCLosing("CounterPanel");
    }
}

// The goal typed on the loading screen is read in full before the screen closes.
eng::Routine GameSceneController::waitForBriefing() {
    const float giveUpAt = world().time().time() + BriefingWaitLimitSeconds;
    co_await eng::waitUntil([this, giveUpAt] {
        if (world().time().time() >= giveUpAt) return true;
        // Every typewriter found must have finished and stood for a second. With none in the scene
        // the wait ends at once; with one that never finishes it ends at the time limit.
        for (const typewriter* t : world().findObjectsOfType<typewriter>())
            if (!t->typedOutFor(BriefingReadSeconds)) return false;
        return true;
    });
}

void GameSceneController::setPlayer() {
    // The waves are set up even when the scene has no spawn point. In that case playerObj is not
    // set here, and GetPlayerHealth returns 0 while it is empty.
    if (auto* waves = world().findObjectOfType<EnemyWaveSystemManager>()) waves->SetWaveSystem();
    auto* spawn = world().findObjectOfType<PlayerSpawnPoint>();
    if (!spawn) return;
    spawn->SetPlayerPos();
    playerObj = spawn->playerObj;
}

void GameSceneController::dropPlayerIn() {
    if (auto* spawn = world().findObjectOfType<PlayerSpawnPoint>()) spawn->SetPlayerAbovePos();
    // The landing dust belongs to the player's combat component.
    if (playerObj) playerObj->sendMessage("GenerateGroundParticle");
}

int32_t GameSceneController::GetPlayerHealth() const {
    eng::GameObject* player = playerObj.get();
    if (!player) return 0;
    const HealthSystem* health = player->getComponent<HealthSystem>();
    if (!health) health = player->getComponentInChildren<HealthSystem>(true);
    return health ? health->CurrentHp : 0;
}

void GameSceneController::startGame() {
    // The clock is kept as a start time rather than a running sum: started at game time 12, it
    // shows 250 s left at 62 and runs out at 312.
    startTime = world().time().time();
    startShowTime(ShowTimeEverySeconds);
    startRoutine(tutorialCheck());
    isGameStarted = true;
    Timeline::of(world()).add("fight on: mission " + std::to_string(selectedMission) + ", level " +
                              std::to_string(selectedlevel) + ", " + getTimeString(totalTime) + " on the clock");
}

void GameSceneController::startShowTime(float every) {
    // Cancelled first so that a restart replaces the old repeat instead of adding a second one.
    cancelInvoke("showTime");
    invokeRepeating("showTime", ShowTimeFirstSeconds, every);
}

eng::Routine GameSceneController::tutorialCheck() {
    co_await eng::wait(TutorialCheckSeconds);
    // The step is read for the tutorial screens; the fight itself does not change with it.
    if (!Constants::isTutorialCompleted(world())) (void)Constants::GetCurrentTutorialStep(world());
}

void GameSceneController::update() {
    if (!isGameStarted || isGameOver || isGameCompleted) return;
    elapsedTime = world().time().time() - startTime;
    remainingTime = totalTime - elapsedTime;
    if (remainingTime > 0.0f) return;
    // Set at once so that the next update returns early and the time-out is handled a single time;
    // the event, sound and screen follow 0.1 s later in GameOverAccordingToMode.
    isGameOver = true;
    gameOverMode = ModeTimeUp;
    stopClock();
    Timeline::of(world()).add("time ran out");
    invoke("GameOverAccordingToMode", TimeUpToGameOverSeconds);
}

void GameSceneController::GameOverAccordingToMode() {
    // A win in the last moment stands.
    if (isGameCompleted) return;
    EventManager::events(world()).gameOver.raise();
    if (LevelServices::hasSoundPlayer(world())) LevelServices::play(world(), LevelSound::GameOver);
    initialGameOver();
    // A level that ran out of time offers the same way on as a lost fight.
    if (gameOverMode == ModeTimeUp) showGameOverScreen();
    if (gameOverMode >= 3 && gameOverMode <= 5) startRoutine(waitAndAd());
}

void GameSceneController::showGameOverScreen() {
    if (!uiManager) return;
    // A pause opened in the fight's last moments has nothing left to resume.
    if (uiManager->isShown("Pause Screen")) BaseUI::resumeFight(world());
    uiManager->ShowMenuWithOutCLosing("GameOver");
}

void GameSceneController::initialGameOver() {
    stopClock();
    isGameOver = true;
}

// Ends the level with the sound and the ad request only. It raises no gameOver event, opens no
// screen and leaves gameOverMode as it was.
void GameSceneController::GameOver(int32_t) {
    if (isGameCompleted) return;
    LevelServices::play(world(), LevelSound::GameOver);
    stopClock();
    isGameOver = true;
    startRoutine(waitAndAd());
}

bool GameSceneController::PlayerDefeated() {
    if (isGameCompleted) return false;
    isGameOver = true;
    // retryGame and the headline of the game over screen both depend on this value.
    gameOverMode = ModeDefeated;
    stopClock();
    return true;
}

// While the level is over the clock stands where it stopped: elapsedTime is no longer
// refreshed, and a continue restarts the clock from it.
void GameSceneController::stopClock() { cancelInvoke("showTime"); }

void GameSceneController::FinalGameOver() { startRoutine(waitAndAd()); }

eng::Routine GameSceneController::waitAndAd() {
    co_await eng::wait(AdWaitSeconds);
    LevelServices::requestInterstitial(world(), "LevelClear");
    co_await eng::wait(AdAfterSeconds);
}

void GameSceneController::GameComplete() {
    if (isGameCompleted) return;
    // This flag stops update, and GameOver, GameOverAccordingToMode and PlayerDefeated check it
    // first, so a loss reported after the win has no effect. The time logged below is the one from
    // the last update.
    isGameCompleted = true;
    stopClock();
    Timeline::of(world()).add("level won, clock stopped at " + getTimeString(remainingTime));
    startRoutine(winRoutine());
}

eng::Routine GameSceneController::winRoutine() {
    // The three waits add up to 3.1 s between the win and the ad request.
    co_await eng::wait(0.5);
    co_await eng::wait(0.6);
    co_await eng::wait(2.0);
    LevelServices::requestInterstitial(world(), "LevelClear");
}

void GameSceneController::retryGame(float t) {
    float left = 0.0f;
    if (gameOverMode == ModeTimeUp) {
        // With t = 0 this gives 100 s, whatever the clock showed.
        left = t + TimeUpBonusSeconds;
    } else if (gameOverMode == ModeDefeated) {
        // Resets this controller's own field only; the hit points that GetPlayerHealth reports are
        // kept in HealthSystem.
        PlayerHealth = FullPlayerHealth;
        // Knocked out at 120 s with t = 0, the player gets the remaining 180 s; at 290 s the 10 s
        // left are raised to 30.
        left = std::max(totalTime - elapsedTime + t, MinSecondsAfterContinue);
    } else {
        // Other modes cannot be continued: isGameOver stays set and the clock stays stopped.
        return;
    }
    isGameOver = false;
    // startTime has to move as well as the flag. Otherwise the next update would count the time
    // spent on the game over screen, and after a time-out it would end the level again at once.
    setRemaining(left);
    startShowTime(RetryShowTimeEverySeconds);
    Timeline::of(world()).add("continue: " + getTimeString(left) + " on the clock");
    // Raised last, so listeners find the level running and the clock already set.
    EventManager::events(world()).gameRetried.raise();
}

// Sets the clock so that `seconds` are left from now on; the display reads it at once.
void GameSceneController::setRemaining(float seconds) {
    // For 100 s left of 300, elapsedTime becomes 200 and startTime lies 200 s in the past, so the
    // next update continues from 100 without a jump.
    elapsedTime = totalTime - seconds;
    remainingTime = seconds;
    startTime = world().time().time() - elapsedTime;
}

std::string GameSceneController::getTimeString(float t) {
    // A clock that has just run out may read a hair below zero; show it as zero.
    const int32_t s = t > 0.0f ? static_cast<int32_t>(std::floor(t)) : 0;
    char text[32];
    if (s < 10) {
        std::snprintf(text, sizeof text, "00 : 0%d", s);
    } else if (s < SecondsPerMinute) {
        std::snprintf(text, sizeof text, " 00 : %d", s);
    } else {
        // 125.4 s is floored to 125, which gives 2 minutes and 5 seconds: "02 : 05". The leading
        // zero is fixed, so ten minutes or more take three digits.
        const int32_t sec = s % SecondsPerMinute;
        std::snprintf(text, sizeof text, "0%d%s%d", s / SecondsPerMinute, sec < 10 ? " : 0" : " : ", sec);
    }
    return text;
}

}  // namespace yb
