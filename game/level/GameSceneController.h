#pragma once
// GameSceneController: brings a level of the scene "Game" up and keeps its clock. It loads the
// arena of the chosen mission, animates the loading bar, places the player and wakes the
// stage's waves, hands over to the count-down, runs the 300 s level clock and stops the level
// when the time runs out. The fight reads isGameStarted / isGameOver; a new controller
// registers with the hub on every load of "Game" and dies with the scene.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/fighting/scene/FightLevel.h"

namespace eng {
class AudioSource;
}

namespace yb {

class UIManager;

class GameSceneController : public FightLevel {
public:
    static constexpr float LevelSeconds = 300.0f;
    static constexpr float FullPlayerHealth = 100.0f;
    static constexpr int32_t ModeDefeated = 1;
    static constexpr int32_t ModeTimeUp = 2;
    static constexpr float TimeUpBonusSeconds = 100.0f;      // what a continue after a time-out gives
    static constexpr float MinSecondsAfterContinue = 30.0f;  // a paid continue is always worth playing
    static constexpr const char* ArenaYardScene = "Arena_Yard";

    float startTime = 0.0f;      // game time the clock started (moved forward by a resume)
    float elapsedTime = 0.0f;
    float remainingTime = 0.0f;  // totalTime - elapsedTime
    float totalTime = LevelSeconds;
    float PlayerHealth = FullPlayerHealth;
    // Why the level is over: 1 defeated, 2 time ran out; 3 to 5 wait and show an ad.
    int32_t gameOverMode = ModeDefeated;
    int32_t selectedMission = 1;
    int32_t selectedlevel = 1;
    std::string sceneval;  // the arena scene loaded on top of "Game", if any
    eng::Ref<UIManager> uiManager;
    eng::Ref<eng::AudioSource> audioSource;  // the scene's own sound source

    // Called by the count-down: starts the level clock.
    void startGame();
    void GameOverAccordingToMode();
    void initialGameOver();
    void GameOver(int32_t mode);
    void FinalGameOver();
    // The player was knocked out: the level is over for that reason, unless it was already won
    // (false then, and the knock-out ends nothing).
    bool PlayerDefeated() override;
    // Resumes after game over with the clock where it stopped: a time-out gives t + 100
    // seconds, a knock-out the time that was left plus t, never less than a playable minimum.
    void retryGame(float t) override;
    // The level is won: the clock stops for good and no game over can follow.
    void GameComplete() override;
    bool canShowRetryOption() const { return true; }
    // The player's current hit points, 0 without a player or health component.
    int32_t GetPlayerHealth() const;
    // Wakes the selected stage's wave system and places the player at its spawn position.
    void setPlayer();
    // Clock text: "00 : 09", " 00 : 42", "01 : 05", "010 : 00".
    static std::string getTimeString(float t);
    void showTime() {}

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

protected:
    void registerCalls() override;

private:
    eng::Routine loadingRoutine();
    eng::Routine tutorialCheck();
    eng::Routine waitAndAd();
    eng::Routine winRoutine();
    eng::Routine waitForBriefing();
    void startShowTime(float every);
    void dropPlayerIn();
    void stopClock();
    void showGameOverScreen();
    void setRemaining(float seconds);
};

}  // namespace yb
