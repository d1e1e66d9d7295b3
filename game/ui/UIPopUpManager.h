#pragma once
// UIPopUpManager: the pop-up host. It lives for the whole run on a canvas of its own above
// every screen, registers with the hub as uiPopUpManager, and makes the toast, the reward
// window and the not-enough-cash window from their templates as its children. It also shows
// the three message bars.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace yb {

struct PopUpBase;
class AnimatedText;
class CongratsUIController;
class NotEnoughCreditUI;

class UIPopUpManager : public eng::Component {
public:
    static constexpr const char* ToastTemplate = "NotEnoughAnimatedText";
    static constexpr const char* RewardTemplate = "CongratsScreen";
    static constexpr const char* NotEnoughCashTemplate = "NotEnoughCashUI";

    eng::Ref<eng::GameObject> levelClearPopUp, pausePopUp, failedPopUp;
    eng::Ref<eng::GameObject> smallPopUpBar, mediumPopUpBar, largePopUpBar;

    // The hub's pop-up host, or null.
    static UIPopUpManager* of(eng::World& world);

    AnimatedText* NotEnoughText(const std::string& desc);
    CongratsUIController* InitAndGetRewardPopup();
    NotEnoughCreditUI* InitNotEnoughCashPopUp();
    // "Pause", "LevelComplete", "SmallPopUp", "MediumPopUp", "LargePopUp"; other names do nothing.
    void ShowPopUp(const std::string& name, std::shared_ptr<PopUpBase> basePopUp);
    void ActionCallBack(const std::string& action);
    void ShowPauseUI();
    void ShowLevelCompleteUI();

    void awake() override;

private:
    eng::GameObject* makeWindow(const char* templateName);
};

}  // namespace yb
