#include "FightWatch.h"

#include <algorithm>
#include <cstdio>

#include "game/core/Timeline.h"
#include "game/fighting/EnemyManager.h"
#include "game/fighting/EnemyWaveSystem.h"
#include "game/fighting/EnemyWaveSystemManager.h"
#include "game/fighting/UIManager.h"
#include "game/level/GameSceneController.h"

namespace app {

namespace {
// After the end shows, the level-end screen pays, unlocks and reports; the run waits for it.
constexpr float kSettleSeconds = 4.0f;
const char* const kScreens[] = {"Loading", "CounterPanel", "TouchScreenControls", "GameOver", "Level Complete",
                                "Pause Screen"};

// The first active, enabled T, as findObjectOfType gives it, kept in `cache` between frames.
template <class T>
T* findCached(eng::World& world, eng::Ref<T>& cache) {
    if (T* t = cache.get(); t && !t->isDestroying() && t->isActiveAndEnabled()) return t;
    cache = world.findObjectOfType<T>();
    return cache.get();
}
}  // namespace

bool FightWatch::observe() {
    watchScreens();
    watchWaves();
    return decideEnd();
}

void FightWatch::watchScreens() {
    auto* ui = findCached(world_, ui_);
    if (!ui) return;
    for (const char* name : kScreens) {
        bool now = ui->isShown(name);
        auto it = std::find(shown_.begin(), shown_.end(), name);
        bool before = it != shown_.end();
        if (now == before) continue;
        if (now) {
            shown_.emplace_back(name);
            yb::Timeline::of(world_).add(std::string("screen shown: ") + name);
        } else {
            shown_.erase(it);
        }
    }
}

void FightWatch::watchWaves() {
    auto* manager = findCached(world_, waves_);
    if (!manager) return;
    yb::EnemyWaveSystem* stage = nullptr;
    for (auto& ref : manager->levelEnemyWaveSystem)
        if (ref && ref->gameObject().activeInHierarchy()) stage = ref.get();
    if (!stage) return;
    auto& tl = yb::Timeline::of(world_);
    const int waves = static_cast<int>(stage->EnemyWaves.size());
    if (stage->currentWave != lastWave_) {
        if (lastWave_ >= 0) tl.add("wave " + std::to_string(lastWave_ + 1) + " of " + std::to_string(waves) + " cleared");
        if (stage->currentWave < waves)
            tl.add("wave " + std::to_string(stage->currentWave + 1) + " of " + std::to_string(waves) + " ahead");
        lastWave_ = stage->currentWave;
    }
    int fighting = static_cast<int>(yb::EnemyManager::of(world_).getActiveEnemies().size());
    if (fighting != lastEnemies_ && fighting > lastEnemies_ && lastEnemies_ >= 0)
        tl.add(std::to_string(fighting) + " enemies in the fight");
    lastEnemies_ = fighting;
}

bool FightWatch::decideEnd() {
    auto* scene = findCached(world_, scene_);
    if (scene && scene->playerObj) playerHealth_ = scene->GetPlayerHealth();
    auto* ui = findCached(world_, ui_);
    std::string outcome;
    if (ui && ui->isShown("Level Complete")) outcome = "won";
    else if (ui && ui->isShown("GameOver")) outcome = "lost (continue declined)";
    else if (scene && scene->isGameOver && scene->gameOverMode == yb::GameSceneController::ModeTimeUp) outcome = "out of time";
    if (outcome.empty()) return false;
    const float now = world_.time().time();
    if (endSeenAt_ < 0.0f) {
        endSeenAt_ = now;
        outcome_ = outcome;
        auto& tl = yb::Timeline::of(world_);
        tl.add("level over: " + outcome);
        if (scene) clockAtEnd_ = std::max(0.0f, scene->remainingTime);
        if (scene)
            tl.add("clock at the end: " + yb::GameSceneController::getTimeString(std::max(0.0f, scene->remainingTime)) +
                   " left");
    }
    return now - endSeenAt_ >= kSettleSeconds;
}

}  // namespace app
