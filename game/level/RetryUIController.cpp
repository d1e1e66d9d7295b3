/*
 * Runs a countdown during which the player can buy or earn a continue. Enabling the panel refills
 * the timer and clears continueGranted, and update drains it. Timeout, payment and video all end
 * in cancel, which deactivates the object. SaveMeOffer waits for that and reads continueGranted to
 * tell a continue from a refusal.
 */
#include "game/level/RetryUIController.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/economy/StoreManager.h"
#include "game/level/FloatingText.h"
#include "game/level/GameSceneController.h"
#include "game/ui/LevelServices.h"

namespace yb {

namespace {
constexpr int VideoNet = 2;
constexpr int AdMob = 1;
constexpr int Chartboost = 3;
}  // namespace

void RetryUIController::registerCalls() {
    bind("retryPressed", &RetryUIController::retryPressed);
    bind("ContinueWithCashOrGold", &RetryUIController::ContinueWithCashOrGold);
    bind("ContinueWithVideo", &RetryUIController::ContinueWithVideo);
    bindInt("RewardedVideoCallBack", &RetryUIController::RewardedVideoCallBack);
    bind("cancel", &RetryUIController::cancel);
}

// Shared by opening and closing: it picks the text by the reason for the game over and starts or
// stops the timer. Without a scene controller the health text is used.
void RetryUIController::resetWindow(bool timerOn) {
    windowActiveTime = world().time().time();
    const GameSceneController* gsc = GameController::Instance(world()).gameSceneController.get();
    const bool timeUp = gsc && gsc->isGameOver && gsc->gameOverMode == GameSceneController::ModeTimeUp;
    if (detail) detail->text = timeUp ? TimeUpDetailText : DetailText;
    isTimerOn = timerOn;
}

void RetryUIController::onEnable() {
    resetWindow(true);
    continueGranted = false;
    fill_ = 1.0f;
    if (timerSprite) timerSprite->setFillAmount(fill_);
}

void RetryUIController::onDisable() { resetWindow(false); }

void RetryUIController::update() {
    if (!isTimerOn) return;
    // A frame of 0.5 s takes 0.1 off the fill, so the last step can pass below zero; hence the
    // test for any value not above 0.
    fill_ -= DrainPerSecond * world().time().deltaTime();
    if (timerSprite) timerSprite->setFillAmount(fill_);
    if (fill_ > 0.0f) return;
    isTimerOn = false;
    cancel();
}

// Leaves continueGranted as it is, so a timeout or a plain cancel keeps the false set on opening.
void RetryUIController::cancel() { gameObject().setActive(false); }

void RetryUIController::ContinueWithCashOrGold() {
    // A retryCount of 0 costs 500 and a count of 2 costs 1500.
    const int32_t price = ContinuePrice * (retryCount + 1);
    StoreManager* wallet = GameController::Instance(world()).storeManager.get();
    // Cash equal to the price is enough. On a refusal nothing is taken, and the panel stays open
    // with its timer still running.
    if (!wallet || wallet->GetTotalCashCount() < price) {
        world().log().info("Not enough cash");
        showNotEnoughCash();
        return;
    }
    wallet->consumeCash(price);
    // Set before closing, so that whoever reacts to the closed panel finds the answer ready.
    continueGranted = true;
    cancel();
}

void RetryUIController::ContinueWithVideo() {
    // The result may arrive after this call has returned, so the callback holds a Ref and tests it
    // before use.
    eng::Ref<RetryUIController> self = this;
    const bool started = LevelServices::showRewardedVideo(world(), {VideoNet, AdMob, Chartboost}, [self](int type) {
        if (self) self->RewardedVideoCallBack(type);
    });
    if (!started) FloatingText::show(gameObject(), NoVideoText);
}

void RetryUIController::RewardedVideoCallBack(int) {
    continueGranted = true;
    cancel();
}

void RetryUIController::showNotEnoughCash() {
    // Created as a child of this panel, then stretched over it with a centred pivot and unit
    // scale.
    eng::GameObject* panel = world().resources().instantiate(NotEnoughCashTemplate, eng::Vec3(0.0f), eng::Quat(1, 0, 0, 0), &gameObject());
    if (!panel) return;
    if (auto* rect = panel->getComponent<eng::RectTransform>()) {
        rect->stretchToFill();
        rect->pivot = eng::Vec2(0.5f);
    }
    panel->transform().setLocalScale(eng::Vec3(1.0f));
}

}  // namespace yb
