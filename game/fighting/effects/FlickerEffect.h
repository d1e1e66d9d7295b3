#pragma once
// FlickerEffect: after a pause, blinks a set of objects faster and faster for a while, then
// hides them (and removes itself when asked to). Used for pick-ups and props that vanish.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace yb {

class FlickerEffect : public eng::Component {
public:
    float pauzeBeforeStart = 1.3f;  // seconds
    float flickerSpeedStart = 15.0f;
    float flickerSpeedEnd = 35.0f;
    float Duration = 2.0f;          // seconds of blinking
    bool DestroyOnFinish = false;
    std::vector<eng::Ref<eng::GameObject>> GFX;

    void start() override;

private:
    eng::Routine Flicker();
    void showAll(bool on);
};

}  // namespace yb
