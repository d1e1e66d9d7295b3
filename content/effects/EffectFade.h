#pragma once
// EffectFade: makes a short-lived effect readable on screen: its shapes grow from `startScale`
// to `endScale` and their alpha falls to zero over `life` seconds (sparks, dust, block flash).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng { class RenderShape; }

namespace yb::content {

class EffectFade : public eng::Component {
public:
    float life = 0.3f;  // s of game time
    float startScale = 1.0f;
    float endScale = 1.6f;
    eng::Vec3 drift{0.0f};  // m/s the effect moves while it fades (dust rising)

    EffectFade();
    // Each activation starts the fade over, so a recycled effect looks like a new one.
    void onEnable() override;
    void update() override;

private:
    struct Shape {
        eng::Ref<eng::RenderShape> shape;
        float alpha;  // as built
    };
    std::vector<Shape> shapes_;
    std::vector<eng::RenderShape*> found_;  // kept for its storage
    float age_ = 0.0f;
};

}  // namespace yb::content
