#pragma once
// SplashVideo: plays the splash clip into its picture, fades itself out, then tells the
// loading bar ("StartSplash") to start its time again and switches itself off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/VideoPlayer.h"

namespace eng {
class AudioSource;
class CanvasGroup;
class Image;
}  // namespace eng

namespace yb {

class SplashVideo : public eng::Component {
public:
    static constexpr float HoldAfterClipSeconds = 1.0f;
    static constexpr float HoldBeforeFadeSeconds = 0.2f;
    static constexpr float FadeStep = 0.04f;          // opacity per step
    static constexpr float FadeStepSeconds = 0.05f;

    eng::Ref<eng::Image> image;    // shows the video's picture
    eng::VideoClip videoToPlay;
    eng::Ref<eng::Image> bgImage;  // hidden once the clip has played
    float SplashTime = 6.0f;       // seconds; kept with the scene data, the sequence does not use it
    eng::Ref<eng::GameObject> _CBReceiver;

    // Made when the component is created: the player prepares the clip at once.
    void awake() override;
    void start() override;

    eng::VideoPlayer* videoPlayer() const { return player_.get(); }

private:
    eng::Routine playSplash();

    eng::Ref<eng::VideoPlayer> player_;
    eng::Ref<eng::AudioSource> audio_;
    eng::Ref<eng::CanvasGroup> _CG;
};

}  // namespace yb
