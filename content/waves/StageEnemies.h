#pragma once
// A stage's enemies, placed when the stage first wakes (made in WaveSystems.cpp).
#include <vector>

#include "content/waves/WaveSystems.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighting/waves/EnemyWaveSystem.h"

namespace yb::content {

// Places a stage's enemies when the stage first wakes (the stage's wave system sits after it on
// the same object), so that a scene does not carry 22 stages of enemies for the one it plays.
class StageEnemies : public eng::Component {
public:
    eng::Ref<yb::EnemyWaveSystem> waves;
    std::vector<std::vector<WaveEnemySpec>> enemies;  // per wave
    std::vector<StagePickupSpec> pickups;
    EnemyTuning tuning;
    bool filled = false;

    void awake() override;
    void fill();  // at once, when not done yet
};

}  // namespace yb::content
