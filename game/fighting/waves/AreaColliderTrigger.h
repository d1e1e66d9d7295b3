#pragma once
// AreaColliderTrigger: on a cleared wave's gate; the player walking into it starts the next wave.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace yb {

class EnemyWaveSystem;

class AreaColliderTrigger : public eng::Component {
public:
    eng::Ref<yb::EnemyWaveSystem> EnemyWaveSystem;

    void onTriggerEnter(eng::Collider& other) override;

private:
    bool used_ = false;
};

}  // namespace yb
