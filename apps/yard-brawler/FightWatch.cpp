/*
 * Turns the state of a running fight into timeline lines and a verdict on when the run may stop.
 * Each observe() call refreshes the screen flags first, then follows the waves, and last decides
 * the end from those flags, so the order matters. Lines are written on changes only, by comparing
 * the present state with what the previous call stored. The managers are polled through cached
 * references, and a missing one makes its step do nothing for that frame.
 */
#include "FightWatch.h"

#include <algorithm>
#include <cstdio>

#include "FindCached.h"

#include "game/core/Timeline.h"
#include "game/fighting/enemies/EnemyManager.h"
#include "game/fighting/waves/EnemyWaveSystem.h"
#include "game/fighting/waves/EnemyWaveSystemManager.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/screens/UIManager.h"
#include "game/level/GameSceneController.h"

namespace app {

namespace {
// After the end shows, the level-end screen pays, unlocks and reports; the run waits for it.
constexpr float kSettleSeconds = 4.0f;
const char* const kScreens[] = {"Loading", "CounterPanel", "TouchScreenControls", "GameOver", "Level Complete",
                                "Pause Screen"};
// Indices into screens_ too, which the constructor fills in the order of kScreens; reordering the
// names means changing these as well.
constexpr size_t GameOverScreen = 3, LevelCompleteScreen = 4;  // in kScreens

}  // namespace

FightWatch::FightWatch(eng::World& world) : world_(world) {
    for (const char* name : kScreens) screens_.push_back({name, {}, false});
}

bool FightWatch::observe() {
    watchScreens();
    watchWaves();
    return decideEnd();
}

void FightWatch::watchScreens() {
    auto* ui = findCached(world_, ui_);
    if (!ui) return;
    // Names are matched only when the manager or the length of its list changes; on other frames
    // the kept references are enough.
    if (ui != screensOf_ || ui->UIMenus.size() != screensListed_) {
        screensOf_ = ui;
        screensListed_ = ui->UIMenus.size();
        for (Screen& screen : screens_) {
            screen.objects.clear();
            for (const yb::UI_Screen& listed : ui->UIMenus)
                if (listed.UI_Name == screen.name && listed.UI_Gameobject) screen.objects.push_back(listed.UI_Gameobject);
        }
    }
    for (Screen& screen : screens_) {
        const bool now = showing(screen);
        if (now == screen.shown) continue;
        screen.shown = now;
        if (now) yb::Timeline::of(world_).add(std::string("screen shown: ") + screen.name);
    }
}

// As the screen manager answers it, from the objects kept for the name.
bool FightWatch::showing(const Screen& screen) {
    // Several objects may be listed under one name, and one active object is enough; references
    // that have gone empty are skipped.
    for (const auto& object : screen.objects)
        if (object && object->activeSelf()) return true;
    return false;
}

void FightWatch::watchWaves() {
    auto* manager = findCached(world_, waves_);
    if (!manager) return;
    // The stage being fought: the last active one of the manager's list, kept while it stays active.
    yb::EnemyWaveSystem* stage = stage_.get();
    if (!stage || !stage->gameObject().activeInHierarchy() || manager != stageOf_) {
        stage = nullptr;
        for (auto& ref : manager->levelEnemyWaveSystem)
            if (ref && ref->gameObject().activeInHierarchy()) stage = ref.get();
        stage_ = stage;
        stageOf_ = manager;
    }
    if (!stage) return;
    const int waves = static_cast<int>(stage->EnemyWaves.size());
    // currentWave counts from 0 and the text from 1: going from 0 to 1 of 3 waves logs "wave 1 of
    // 3 cleared", then "wave 2 of 3 ahead". Reaching 3 logs only the clearing.
    if (stage->currentWave != lastWave_) {
        auto& tl = yb::Timeline::of(world_);
        if (lastWave_ >= 0) tl.add("wave " + std::to_string(lastWave_ + 1) + " of " + std::to_string(waves) + " cleared");
        if (stage->currentWave < waves)
            tl.add("wave " + std::to_string(stage->currentWave + 1) + " of " + std::to_string(waves) + " ahead");
        lastWave_ = stage->currentWave;
    }
    const int fighting = yb::EnemyManager::of(world_).activeCount();
    // Only a rise is logged, so defeats pass silently; the first count, with lastEnemies_ still
    // -1, just sets the baseline.
    if (fighting != lastEnemies_ && fighting > lastEnemies_ && lastEnemies_ >= 0)
        yb::Timeline::of(world_).add(std::to_string(fighting) + " enemies in the fight");
    lastEnemies_ = fighting;
}

bool FightWatch::decideEnd() {
    auto* scene = findCached(world_, scene_);
    if (scene && scene->playerObj) {
        const auto* health = componentCached(*scene->playerObj, playerHealthSystem_);
        // Without a player object this is skipped, so the last health read stays for the report.
        playerHealth_ = health ? health->CurrentHp : scene->GetPlayerHealth();
    }
    // As watchScreens saw the screens this frame (nothing is shown while there is no screen manager).
    const bool ui = ui_.get() != nullptr;
    std::string outcome;
    // The shown flags keep their old values when watchScreens finds no manager, hence the test of
    // ui. A win takes precedence over a loss, and both over the time running out.
    if (ui && screens_[LevelCompleteScreen].shown) outcome = "won";
    else if (ui && screens_[GameOverScreen].shown) outcome = "lost (continue declined)";
    else if (scene && scene->isGameOver && scene->gameOverMode == yb::GameSceneController::ModeTimeUp) outcome = "out of time";
    if (outcome.empty()) return false;
    const float now = world_.time().time();
    // Outcome and clock are fixed at the first sighting; later frames only wait. An end seen at 60
    // s returns true from 64 s of game time.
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
