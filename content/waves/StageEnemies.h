#pragma once
// A stage's gates and enemies, placed when the stage first wakes (made in WaveSystems.cpp).
#include <vector>

#include "content/waves/WaveSystems.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighting/waves/EnemyWaveSystem.h"

namespace yb::content {

// Places a stage's gates and enemies when the stage first wakes (the stage's wave system sits
// after it on the same object), so that a scene does not carry 22 stages of them for the one it
// plays.
class StageEnemies : public eng::Component {
public:
    eng::Ref<yb::EnemyWaveSystem> waves;
    std::vector<WaveSpec> specs;  // per wave: its gate and its enemies
    eng::Vec3 gateSize{0.0f};
    std::vector<StagePickupSpec> pickups;
    EnemyTuning tuning;
    bool filled = false;

    void awake() override;
    void fill();  // at once, when not done yet
};

}  // namespace yb::content
