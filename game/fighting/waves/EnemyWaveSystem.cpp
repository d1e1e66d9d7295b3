/*
 * Runs the waves of a stage by index. Enemies are put to sleep in awake() and woken by
 * StartNewWave(), first from start() and later from a gate's AreaColliderTrigger. Removals come in
 * through the destroy event or the sweep in update(), and both end in advanceAfterRemoval(), which
 * moves currentWave on, refreshes the gates or starts LevelComplete(). Emptying a wave therefore
 * only prepares the next one; its enemies stay asleep until the gate is entered.
 */
#include "game/fighting/waves/EnemyWaveSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/fighting/waves/AreaColliderTrigger.h"
#include "game/fighting/effects/CamSlowMotionDelay.h"
#include "game/fighting/effects/CameraFollow.h"
#include "game/fighting/enemies/EnemyActions.h"
#include "game/fighting/enemies/EnemyManager.h"
#include "game/fighting/scene/FightScene.h"
#include "game/fighting/screens/HandPointer.h"
#include "game/fighting/screens/UIManager.h"
#include "game/fighting/scene/FightLevel.h"

namespace yb {

void EnemyWaveSystem::registerCalls() {
    // StartNewWave() invokes SetEnemyTactics by this name after a delay, so the two spellings must
    // match.
    bind("SetEnemyTactics", &EnemyWaveSystem::SetEnemyTactics);
    bind("StartNewWave", &EnemyWaveSystem::StartNewWave);
}

// Woken with the stage: every enemy sleeps until its wave starts.
void EnemyWaveSystem::awake() {
    if (!enabled()) return;
    for (EnemyWave& wave : EnemyWaves) {
        // Empty references are dropped first, since one left in the list would be dereferenced
        // below and would also keep the wave from counting as empty.
        auto& list = wave.EnemyList;
        list.erase(std::remove_if(list.begin(), list.end(), [](const eng::Ref<eng::GameObject>& e) { return !e; }),
                   list.end());
        for (auto& enemy : list) enemy->setActive(false);
    }
}

void EnemyWaveSystem::onEnable() {
    // The handle is kept so that onDisable() can remove this listener, whose lambda captures this
    // object and must not be called after it is gone.
    listener_ = EnemyActions::OnUnitDestroy(world()).add([this](eng::GameObject* enemy) { onUnitDestroy(enemy); });
}

void EnemyWaveSystem::onDisable() {
    EnemyActions::OnUnitDestroy(world()).remove(listener_);
    listener_ = 0;
}

void EnemyWaveSystem::start() {
    currentWave = 0;
    // The gates come first because UpdateAreaColliders() turns the hand pointer on and
    // StartNewWave() turns it off again. In the opposite order the first wave would begin with the
    // pointer showing.
    UpdateAreaColliders();
    StartNewWave();
}

void EnemyWaveSystem::StartNewWave() {
    if (auto* hand = world().findObjectOfType<HandPointer>()) hand->DeActivateHandPointer();
    // The whole wave wakes: MaxAttackers only limits how many close in at once, while the rest
    // keep their distance until one of them is hit or an attacker falls.
    if (currentWave >= 0 && currentWave < static_cast<int32_t>(EnemyWaves.size()))
        for (auto& enemy : EnemyWaves[static_cast<size_t>(currentWave)].EnemyList)
            if (enemy) enemy->setActive(true);
    invoke("SetEnemyTactics", TacticsDelay);
}

void EnemyWaveSystem::UpdateAreaColliders() {
    const int32_t count = static_cast<int32_t>(EnemyWaves.size());
    // When currentWave becomes 1, gate 0 turns into the trigger for the next wave and gate 1
    // becomes the one the camera is held by. At wave 0 there is no earlier gate to open.
    if (currentWave > 0 && currentWave - 1 < count) {
        if (eng::BoxCollider* gate = EnemyWaves[static_cast<size_t>(currentWave - 1)].AreaCollider.get()) {
            gate->setEnabled(true);
            gate->isTrigger = true;
            auto* trigger = gate->gameObject().getComponent<AreaColliderTrigger>();
            // This method runs after removals that leave the wave unfinished as well, so a trigger
            // already on the gate is reused instead of adding a second.
            if (!trigger) trigger = gate->gameObject().addComponent<AreaColliderTrigger>();
            trigger->EnemyWaveSystem = this;
        }
    }
    if (currentWave >= 0 && currentWave < count) {
        if (eng::BoxCollider* gate = EnemyWaves[static_cast<size_t>(currentWave)].AreaCollider.get()) {
            gate->gameObject().setActive(true);
            if (auto* cam = world().findObjectOfType<CameraFollow>()) cam->CurrentAreaCollider = gate;
        }
    }
    if (auto* hand = world().findObjectOfType<HandPointer>()) hand->ActivateHandPointer();
}

void EnemyWaveSystem::onUnitDestroy(eng::GameObject* enemy) {
    const int32_t count = static_cast<int32_t>(EnemyWaves.size());
    if (currentWave >= 0 && currentWave < count) {
        auto& list = EnemyWaves[static_cast<size_t>(currentWave)].EnemyList;
        const size_t before = list.size();
        // The dying enemy may still be a live object during the event, so it is matched by pointer
        // as well as by an empty reference.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [enemy](const eng::Ref<eng::GameObject>& e) { return !e || e.get() == enemy; }),
                   list.end());
        // Only a death in the current wave may move the stage on.
        if (list.size() == before) return;
        advanceAfterRemoval(list.empty());
        return;
    }
    advanceAfterRemoval(false);
}

void EnemyWaveSystem::update() {
    if (currentWave < 0 || currentWave >= static_cast<int32_t>(EnemyWaves.size())) return;
    auto& list = EnemyWaves[static_cast<size_t>(currentWave)].EnemyList;
    // An enemy already taken out by onUnitDestroy() leaves the size unchanged here, so a death is
    // not counted twice.
    const size_t before = list.size();
    list.erase(std::remove_if(list.begin(), list.end(), [](const eng::Ref<eng::GameObject>& e) { return !e; }),
               list.end());
    if (list.size() != before) advanceAfterRemoval(list.empty());
}

void EnemyWaveSystem::advanceAfterRemoval(bool currentEmptied) {
    if (currentEmptied) ++currentWave;
    // The test covers the lists of all waves and not the index, so the stage is won only when no
    // enemy remains in any of them. The flag lets LevelComplete() start once, however many
    // removals follow.
    if (allWavesCompleted()) {
        if (levelCompleteStarted_) return;
        levelCompleteStarted_ = true;
        startRoutine(LevelComplete());
        return;
    }
    UpdateAreaColliders();
}

bool EnemyWaveSystem::allWavesCompleted() const {
    // A stage without waves also counts as completed, since all_of is true for an empty range.
    return std::all_of(EnemyWaves.begin(), EnemyWaves.end(), [](const EnemyWave& w) { return w.EnemyList.empty(); });
}

void EnemyWaveSystem::SetEnemyTactics() { EnemyManager::of(world()).SetEnemyTactics(); }

eng::Routine EnemyWaveSystem::LevelComplete() {
    // The last blow wins the level: its clock stops now, not when the results open.
    if (FightLevel* gsc = FightScene::controller(world())) gsc->GameComplete();
    if (activateSlowMotionOnLastHit) {
        CamSlowMotionDelay::StartOnMainCamera(world(), effectDuration);
        co_await eng::wait(effectDuration);
    }
    co_await eng::wait(CompletePause);
    // The UI is looked up here and again after the fade, because it may disappear during the wait.
    // Without one, the fade and its wait are skipped.
    if (UIManager* ui = UIManager::find(world())) {
        if (UIFader* fader = ui->UI_fader.get()) fader->Fade(FADE::FadeOut, CompleteFadeSeconds, 0.0f);
        co_await eng::wait(CompleteFadeSeconds);
    }
    // The players are removed after the fade has had its time, so that they do not vanish in plain
    // view.
    for (eng::GameObject* player : world().findGameObjectsWithTag("Player")) world().destroy(player);
    if (!loadNewLevel) {
        if (UIManager* ui = UIManager::find(world())) {
            ui->DisableAllScreens();
            ui->ShowMenuWithOutCLosing(LevelCompleteScreen);
        }
        co_return;
    }
    // With loadNewLevel set but no levelName, the routine ends without a new scene or the results
    // screen.
    if (!levelName.empty()) world().scenes().loadScene(levelName);
}

}  // namespace yb
