#pragma once
// CompleteAnimationController: the banner of the "Level Complete" screen. Bars slide in, the
// badge bounces in, up to three stars pop, everything slides back, and then the screen's
// controller is told to show the results (the message "PlayAnimation" to callBackRoot).
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class RectTransform;
class CanvasGroup;
}  // namespace eng

namespace yb {

class CompleteAnimationController : public eng::Component {
public:
    static constexpr int StarCount = 3;

    eng::Ref<eng::RectTransform> top;
    eng::Ref<eng::RectTransform> bottom;
    eng::Ref<eng::RectTransform> badge;
    eng::Ref<eng::RectTransform> textDesc;
    std::array<std::string, 2> completeClips;  // banner in, badge in
    eng::Ref<eng::GameObject> callBackRoot;
    eng::Ref<eng::CanvasGroup> middleBg;
    eng::Ref<eng::CanvasGroup> bg;
    std::array<eng::Ref<eng::RectTransform>, StarCount> stars;

    eng::Vec2 bottomDefaultPos{0.0f};
    eng::Vec2 TopBarDefaultPos{0.0f};
    eng::Vec3 badgeScaleDefault{1.0f};

    void PlayStars();
    void PlayStarSound();
    void SetCallBack();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void slideIn();
    void popStar(int index);
    eng::Routine middleFadeIn();
    eng::Routine reverseRoutine();
    eng::Routine fadeBgIn();
    eng::Routine fadeMiddleOut();

    // Also put back on disable, so a replayed banner starts as the scene placed it.
    eng::Vec2 badgeDefaultPos_{0.0f};
    std::array<eng::Vec3, StarCount> starScaleDefault_{};
};

}  // namespace yb
