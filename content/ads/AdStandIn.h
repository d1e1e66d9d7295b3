#pragma once
// AdStandIn: the desktop's full-screen stand-in for an ad: a house ad for the game's own
// fighters and modes with a count-down. An interstitial can be skipped at any time; a rewarded
// video closed before the count-down ends counts as skipped. While it shows, game time and
// sound are paused, and both come back as they were when it closes.
#include "engine/core/Component.h"
#include "engine/services/AdNetwork.h"

namespace eng {
class RectTransform;
class Text;
}

namespace yb::content {

class AdStandIn : public eng::Component {
public:
    static constexpr float InterstitialSeconds = 5.0f;
    static constexpr float RewardedSeconds = 8.0f;

    eng::AdFormat format = eng::AdFormat::Interstitial;
    eng::AdNetwork::Shown done;
    eng::Text* countdown = nullptr;

    void Close();
    void registerCalls() override;
    void start() override;
    void update() override;

private:
    void end(eng::AdResult result);
    float left_ = InterstitialSeconds;
    float heldTimeScale_ = 1.0f;
    bool heldMute_ = false;
    bool ended_ = false;
};

// Shows the stand-in for one ad; `done` gets how it ended.
void showAdStandIn(eng::World& world, eng::AdFormat format, eng::AdNetwork::Shown done);
// The banner strip at the top of the menu, under the top bar, shown while the AdMob banner is.
// While it shows, `screens` (the screens' container) gives up the strip's height at its top, so
// the banner never lies over a control.
void placeBannerStrip(eng::World& world, eng::GameObject* canvas, eng::RectTransform& screens);

}  // namespace yb::content
