#pragma once
// TopBarUiController: the bar above every menu screen. It shows the wallet's coins, cash and
// XP (refreshed whenever a screen raises the hub's UIUpdate event), carries the exit button on
// the main menu and a back button everywhere else, and offers rate-us, leaderboard,
// achievements and a rewarded video for cash.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace yb {

class StoreManager;
class UIScreensHandler;

class TopBarUiController : public eng::Component {
public:
    static constexpr int32_t VideoCash = 500;  // paid for a watched video

    eng::Ref<eng::GameObject> exitBtn;
    eng::Ref<eng::GameObject> backBtn;
    eng::Ref<eng::Text> coinsCount;
    eng::Ref<eng::Text> cashCount;
    eng::Ref<eng::Text> xpCount;
    eng::Ref<StoreManager> refStoreManager;
    eng::Ref<UIScreensHandler> refScreenHandler;

    void showBtnAccordingToScreen(int32_t id);
    void ShowBackBtn(bool val);
    void ShowExitBtn(bool val);
    void updateTopBar();
    // "RateUs", "Back", "LeaderBoard", "Achievement"; anything else is ignored.
    void ButtonClicks(const std::string& action);
    void WatchVideo();
    // The reward of a completed video; `type` is the rewarding network's code.
    void OnFinished(int32_t type);
    void InstantiateCongratsWindow();

    void onEnable() override;
    void onDisable() override;
    void start() override;

protected:
    void registerCalls() override;

private:
    int uiUpdateListener_ = 0;
};

}  // namespace yb
