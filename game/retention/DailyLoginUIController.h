#pragma once
// DailyLoginUIController: the spin screen. The play button spends a spare spin first and the
// free daily spin when none is left; the buy-spin button spins for 3 coins. When the wheel
// stops the prize is paid and its text shown.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace yb {

class DailyBonusController;

class DailyLoginUIController : public eng::Component {
public:
    static constexpr int32_t SpinPrice = 3;  // coins
    static constexpr int32_t FreeSpinAchievement = 3;
    static constexpr const char* ScreenName = "Daily Spin Menu-";

    eng::Ref<DailyBonusController> refBonus;
    eng::Ref<eng::Button> playBtn;
    eng::Ref<eng::Button> buyspinBtn;
    eng::Ref<eng::GameObject> rewardPanel;
    eng::Ref<eng::Text> rewardText;
    eng::Ref<eng::Text> spinsCountText;
    eng::Ref<eng::Text> freeSpinStatus;  // "Free spin ready" or when the next one comes
    int32_t spinsAvailable = 0;

    void ButtonPressed(const std::string& action);
    void checkAndSpin();
    void spinComplete(int32_t choice, bool val);
    void showRewardPopUp(int32_t id);
    void rewardOK();

    void start() override;
    void onEnable() override;
    void onDisable() override;

protected:
    void registerCalls() override;

private:
    bool freeSpinAvailable();
    void refreshButtons();
    void refreshCount();
    void setButtons(bool usable);
};

}  // namespace yb
