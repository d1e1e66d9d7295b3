#pragma once
// DailyBonusUIController: the bonus calendar screen. Its rows show today and the days after;
// collecting pays today's reward, shows it in the reward pop-up and moves the calendar on.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace yb {

class DailyBonusManager;
class DailyBonusRewardItemUI;

class DailyBonusUIController : public eng::Component {
public:
    std::vector<eng::Ref<DailyBonusRewardItemUI>> listOfItemUI;
    int32_t currentDay = 1;
    eng::Ref<DailyBonusManager> dailyBonusManager;
    eng::Ref<eng::GameObject> rewardClaimUI;
    std::vector<std::string> rewardImages;  // pictures by reward kind
    // Usable only while today's reward is ready; the status line says when it will be.
    eng::Ref<eng::Button> collectBtn;
    eng::Ref<eng::Text> statusText;

    void initialiseItems();
    void CollectReward();

    void onEnable() override;
    void onDisable() override;

protected:
    void registerCalls() override;

private:
    void refreshStatus();
};

}  // namespace yb
