#pragma once
// MainMenuUIController: the main menu screen. It routes the menu's buttons to the other screens
// and scenes, shows the banner, offers a rewarded video for cash and opens the rate-us prompt.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Dropdown;
class GameObject;
}  // namespace eng

namespace yb {

class UIScreensHandler;

class MainMenuUIController : public eng::Component {
public:
    static constexpr int32_t VideoCash = 500;
    static constexpr float RateUsDelaySeconds = 1.5f;
    static constexpr float BannerDelaySeconds = 2.0f;

    eng::Ref<eng::GameObject> watchAdPanel;
    eng::Ref<UIScreensHandler> screens;  // the scene's switcher; looked up when empty
    eng::Ref<eng::Dropdown> dropdown;
    std::string Language;
    int32_t change = 0;

    // The main menu's buttons: "Play", "Exit", "Settings", "StoreInApp", "Store", "DailyTask",
    // "DailyLogin", "Weapon", "WatchVideoOk", "WatchVideo", and the screens this game adds
    // ("Achievements", "DailyBonus", "Guns"); anything else is ignored.
    void ButtonClick(const std::string& act);
    void Play();
    void ExitPressed();
    void ratePressed();
    void moreGamesPressed();
    void PrivacyPolicyPressed();
    void settingPressed();
    void InfosPressed();
    void WatchVideo();
    void OnFinished(int32_t type);
    void showBanner();
    void ShowRateUs();
    // Applies the stored language (English on a first start) to the phrase tables.
    void setLanguage();
    // The language dropdown's handler: stores the chosen entry and shows its language at once.
    void FuctionDropdown(int32_t value);
    void StartRecording() {}
    void StopRecording() {}

    void awake() override;
    void onEnable() override;
    void start() override;
    // The screen switcher answers the back key before the offer hears it: leaving the menu
    // closes the offer as that key would.
    void onDisable() override;

protected:
    void registerCalls() override;

private:
    void go(int32_t screenId);
    eng::Routine clickThenPause();
};

}  // namespace yb
