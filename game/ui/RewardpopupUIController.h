#pragma once
// RewardpopupUIController: the reward pop-up of the daily systems. It shows the prize's picture
// and count, plays the gift sound, and after half a second closes itself or returns to the
// main menu (endCB).
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class CanvasGroup;
}  // namespace eng

namespace yb {

class RewardpopupUIController : public eng::Component {
public:
    static constexpr float ShowSeconds = 0.5f;
    static constexpr int32_t DefaultCount = 10;
    static constexpr int32_t BackToMenu = 0;  // endCB values
    static constexpr int32_t HideItself = 1;

    eng::Ref<eng::Image> reward;
    int32_t rewardCount = 0;
    int32_t rewardType = 0;
    std::string defaultImage;
    int32_t endCB = BackToMenu;
    eng::Ref<eng::CanvasGroup> cg;

    void enableWithDefault();
    void enableAndSet(const std::string& img, int32_t rewardType1, int32_t rewardC);
    void okPressed();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

protected:
    void registerCalls() override;

private:
    eng::Routine showThenEnd();
};

}  // namespace yb
