#pragma once
// ButtonSlideAnimation: the older slide-in of menu buttons. It moves at a constant speed on
// real time from off screen to its home position, with a sliding sound, when shown (with
// actWhenEnabled) or when told to; after a one-off slide it switches itself off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/ui/SlideFrom.h"

namespace eng {
class AudioSource;
class RectTransform;
}  // namespace eng

namespace yb {

class ButtonSlideAnimation : public eng::Component {
public:
    static constexpr float OffX = 1700.0f;        // canvas units beside the origin line
    static constexpr float OffY = 1200.0f;        // canvas units above or below it
    static constexpr float ArriveDistance = 0.05f;  // canvas units: close enough to snap home

    SlideFrom slideFrom = SlideFrom::Left;
    bool actWhenEnabled = false;
    bool playSound = true;
    eng::Ref<eng::RectTransform> getRect;
    eng::Vec2 originalPosition{0.0f};
    bool actNow = false;
    bool endedAnimation = false;
    eng::Ref<ButtonSlideAnimation> playWhenThisEnds;
    float speed = 3000.0f;  // canvas units per second
    eng::Ref<eng::AudioSource> slidingAudioSource;

    void SetOffset();
    void Animate();

    void awake() override;
    void onEnable() override;
    void update() override;

protected:
    void registerCalls() override;

private:
    void setSliding(bool on);
};

}  // namespace yb
