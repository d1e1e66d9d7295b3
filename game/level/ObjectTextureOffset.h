#pragma once
// ObjectTextureOffset: scrolls the main texture of its object's renderer leftwards, for moving
// backgrounds (0.5 texture widths per second by default).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class RenderShape;
}

namespace yb {

class ObjectTextureOffset : public eng::Component {
public:
    float scrollSpeed = 0.5f;  // texture widths per second
    eng::Ref<eng::RenderShape> rend;

    // The main texture's offset in texture widths, as the renderer samples it.
    const eng::Vec2& mainTextureOffset() const { return offset_; }

    void start() override;
    void update() override;

private:
    eng::Vec2 offset_{0.0f};
};

}  // namespace yb
