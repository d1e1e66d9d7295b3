#pragma once
// EnemyWave: one wave of a stage: its enemies and the gate that holds the camera while the wave
// runs and later becomes the trigger that starts the next wave.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng { class BoxCollider; }

namespace yb {

struct EnemyWave {
    std::string WaveName = "Wave";
    eng::Ref<eng::BoxCollider> AreaCollider;
    std::vector<eng::Ref<eng::GameObject>> EnemyList;  // enemies leave it when they die
};

}  // namespace yb
