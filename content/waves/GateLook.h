#pragma once
// GateLook: shows a wave's gate as a see-through barrier while it holds the player, and lets it
// fade away once it has opened (its collider became the trigger to the next wave).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class BoxCollider;
class RenderShape;
}  // namespace eng

namespace yb::content {

class GateLook : public eng::Component {
public:
    static constexpr float ClosedAlpha = 0.35f;
    static constexpr float FadeSeconds = 0.6f;

    eng::Ref<eng::BoxCollider> gate;
    eng::Ref<eng::RenderShape> barrier;

    void update() override;
};

}  // namespace yb::content
