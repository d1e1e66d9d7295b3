#pragma once
// EnemyWaveSystem: the waves of one stage, released one after another. A wave's enemies wake
// while the camera stops at its gate; when they are all dead the gate becomes a trigger, the
// camera moves on, and walking through it wakes the next wave. The last empty wave wins the
// stage: a short slow motion, a fade to black and the screen "Level Complete".
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/fighting/waves/EnemyWave.h"

namespace yb {

class EnemyWaveSystem : public eng::Component {
public:
    static constexpr int32_t DefaultMaxAttackers = 3;
    static constexpr float TacticsDelay = 0.1f;         // s after a wave starts
    static constexpr float CompletePause = 1.0f;        // s before the fade
    static constexpr float CompleteFadeSeconds = 2.0f;
    static constexpr const char* LevelCompleteScreen = "Level Complete";

    int32_t MaxAttackers = DefaultMaxAttackers;
    std::vector<EnemyWave> EnemyWaves;
    int32_t currentWave = 0;
    bool activateSlowMotionOnLastHit = false;
    float effectDuration = 1.5f;  // s of slow motion
    bool loadNewLevel = false;
    std::string levelName;

    void StartNewWave();
    void UpdateAreaColliders();
    void onUnitDestroy(eng::GameObject* enemy);
    bool allWavesCompleted() const;
    void SetEnemyTactics();
    eng::Routine LevelComplete();
    bool levelCompleteStarted() const { return levelCompleteStarted_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    // An enemy removed without dying (a kill box) must not hold its wave open for ever.
    void update() override;

protected:
    void registerCalls() override;

private:
    void advanceAfterRemoval(bool currentEmptied);
    int listener_ = 0;
    bool levelCompleteStarted_ = false;
};

}  // namespace yb
