#pragma once
// NotEnoughCreditUI: the not-enough-cash window ("NotEnoughCashUI"). It slides its bars in,
// then offers a rewarded video worth 100 cash; a finished video replaces it by the reward
// window.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/services/Resources.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace yb {

class NotEnoughCreditUI : public eng::Component {
public:
    static constexpr int VideoCash = 100;
    static constexpr float LeftBarX = 394.0f;   // canvas units, where the left bar comes to rest
    static constexpr float BottomBarY = 34.0f;  // canvas units
    static constexpr float SlideSeconds = 1.0f;
    static constexpr float PunchSeconds = 1.2f;
    static constexpr int PunchVibrato = 6;

    eng::Ref<eng::RectTransform> leftBar;
    eng::Ref<eng::RectTransform> bottomBar;
    eng::Ref<eng::RectTransform> crossBtn;
    eng::Ref<eng::RectTransform> videoBtn;
    eng::Ref<eng::Text> desc;
    eng::Template notAvailVideoText{"NotEnoughAnimatedText"};
    eng::Template congratsWindow{"CongratsScreen"};
    eng::Vec2 leftBarDefaultPos{0.0f}, bottomBarDefault{0.0f};

    void WatchVideo();
    void RewardedVideoCB(int type);
    void InstantiateVideoNotAvailable();
    void InstantiateCongratsWindow();
    void Cancel();

    void onEnable() override;
    void onDisable() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
