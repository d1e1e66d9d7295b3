#pragma once
// EnemyWaveSystemManager: the wave systems of every stage of the fight scene (index = stage
// number - 1); the scene controller wakes the selected stage's one when loading is done.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace yb {

class EnemyWaveSystem;

class EnemyWaveSystemManager : public eng::Component {
public:
    std::vector<eng::Ref<EnemyWaveSystem>> levelEnemyWaveSystem;
    int32_t lvl = 1;

    void SetWaveSystem();
    // The wave system of the stage in play (null before SetWaveSystem or for a missing stage).
    EnemyWaveSystem* current() const;
};

}  // namespace yb
