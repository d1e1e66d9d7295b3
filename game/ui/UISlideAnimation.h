#pragma once
// UISlideAnimation: a menu element that waits off screen and slides to its home position with
// an easing curve each time it is shown, on its own or once another slide has ended (so a
// column of cards can come in one after the other).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/ui/SlideFrom.h"

namespace eng {
class RectTransform;
}

namespace yb {

class UISlideAnimation : public eng::Component {
public:
    static constexpr float OffX = 1800.0f;  // canvas units beside the origin line
    static constexpr float OffY = 1400.0f;  // canvas units above or below it

    SlideFrom slideFrom = SlideFrom::Left;
    eng::Ref<eng::RectTransform> getRect;
    eng::Vec2 originalPosition{0.0f};
    bool endedAnimation = false;
    eng::Ref<UISlideAnimation> playWhenThisEnds;
    float time = 1.0f;   // seconds
    float delay = 0.0f;  // seconds
    std::string easeType = "OutBounce";
    bool inAction = false;

    // Off screen on the chosen side, at the home position's other coordinate.
    void SetOffset();
    void Animate();

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
