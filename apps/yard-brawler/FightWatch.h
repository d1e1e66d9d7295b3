#pragma once
// FightWatch: the spectator of a fight for the headless runner. After every frame it notes in
// the timeline what a viewer would see change (screens opening, waves starting and clearing,
// the clock at the end) and tells when the level has ended and how.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace yb {
class EnemyWaveSystem;
class EnemyWaveSystemManager;
class GameSceneController;
class HealthSystem;
class UIManager;
}  // namespace yb

namespace app {

class FightWatch {
public:
    explicit FightWatch(eng::World& world);
    // Looks at the fight after a frame; true once the level has ended and the run may stop.
    bool observe();
    const std::string& outcome() const { return outcome_; }
    // The player's health when last seen (a won level takes the player away before its screen
    // shows), and the level clock when the end was seen; -1 until known.
    int playerHealth() const { return playerHealth_; }
    float clockAtEnd() const { return clockAtEnd_; }

private:
    void watchScreens();
    void watchWaves();
    bool decideEnd();

    eng::World& world_;
    // Looked for again only once gone or switched off (a new scene brings new ones).
    eng::Ref<yb::UIManager> ui_;
    eng::Ref<yb::EnemyWaveSystemManager> waves_;
    eng::Ref<yb::GameSceneController> scene_;
    eng::Ref<yb::HealthSystem> playerHealthSystem_;
    // The screens watched, with the objects the screen manager lists under each name (found
    // again when the manager changes), and whether one of them showed after the last frame.
    struct Screen {
        const char* name;
        std::vector<eng::Ref<eng::GameObject>> objects;
        bool shown = false;
    };
    std::vector<Screen> screens_;
    const yb::UIManager* screensOf_ = nullptr;
    size_t screensListed_ = 0;
    static bool showing(const Screen& screen);
    eng::Ref<yb::EnemyWaveSystem> stage_;
    const yb::EnemyWaveSystemManager* stageOf_ = nullptr;
    int lastWave_ = -1;
    int lastEnemies_ = -1;
    float endSeenAt_ = -1.0f;
    int playerHealth_ = -1;
    float clockAtEnd_ = -1.0f;
    std::string outcome_;
};

}  // namespace app
