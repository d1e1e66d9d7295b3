#pragma once
// RetryUIController: the save-me panel. It drains a five-second timer and offers to go on for
// cash (500 per continue) or for a rewarded video; it only closes itself, and whatever opened
// it decides what follows.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
class Image;
class Button;
}  // namespace eng

namespace yb {

class RetryUIController : public eng::Component {
public:
    static constexpr int32_t ContinuePrice = 500;  // cash, times the continues already bought
    static constexpr float DrainPerSecond = 0.2f;  // the timer empties in 5 s
    static constexpr const char* DetailText = "Out of Health, Enemies attacked on you badly";
    static constexpr const char* TimeUpDetailText = "Out of Time, the level clock ran out";
    static constexpr const char* NoVideoText = "Video Not Available!!!";
    static constexpr const char* NotEnoughCashTemplate = "NotEnoughCashUI";

    float windowActiveTime = 0.0f;
    eng::Ref<eng::Text> detail;
    eng::Ref<eng::Image> timerSprite;
    bool isTimerOn = false;
    eng::Ref<eng::Button> watchVideo;
    eng::Ref<eng::GameObject> retryBtn;
    int32_t retryCount = 0;
    // Set when the panel closed because the player paid or watched a video, so the screen
    // that opened it can let the fight go on; cleared each time the panel opens.
    bool continueGranted = false;

    void retryPressed() { ContinueWithCashOrGold(); }
    void ContinueWithCashOrGold();
    void ContinueWithVideo();
    void RewardedVideoCallBack(int type);
    void cancel();

    void onEnable() override;
    void onDisable() override;
    void update() override;

protected:
    void registerCalls() override;

private:
    void resetWindow(bool timerOn);
    void showNotEnoughCash();

    float fill_ = 1.0f;  // the timer picture's fill, kept even without a picture
};

}  // namespace yb
