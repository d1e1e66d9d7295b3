#include "game/fighting/waves/AreaColliderTrigger.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/fighting/waves/EnemyWaveSystem.h"

namespace yb {

void AreaColliderTrigger::onTriggerEnter(eng::Collider& other) {
    if (used_ || !other.gameObject().compareTag("Player")) return;
    used_ = true;  // removal waits for the end of the frame; the wave starts once
    if (yb::EnemyWaveSystem* waves = EnemyWaveSystem.get()) waves->StartNewWave();
    world().destroy(this);
}

}  // namespace yb
