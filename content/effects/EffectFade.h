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

    void start() override;
    void update() override;

private:
    struct Shape {
        eng::Ref<eng::RenderShape> shape;
        float alpha;
    };
    std::vector<Shape> shapes_;
    float age_ = 0.0f;
};

}  // namespace yb::content
