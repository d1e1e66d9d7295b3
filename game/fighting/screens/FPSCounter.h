#pragma once
// FPSCounter: shows the frame rate ("FPS:60") when the settings asset asks for it; without the
// asset or with the counter off it removes itself.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng { class Text; }

namespace yb {

class FPSCounter : public eng::Component {
public:
    float frequency = 0.5f;  // s of game time between refreshes
    eng::Ref<eng::Text> text;

    int32_t FramesPerSec() const { return framesPerSec_; }

    void start() override;

private:
    eng::Routine Count();
    int32_t framesPerSec_ = 0;
};

}  // namespace yb
