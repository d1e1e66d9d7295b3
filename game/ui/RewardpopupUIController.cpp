/*
 * Both enable methods store the prize before they activate the object, and activation plays the
 * sound and starts the timed routine. After the wait the routine calls okPressed, the same method
 * that is bound for the button, and endCB decides how the pop-up ends; a value other than the two
 * named ones does nothing.
 */
#include "game/ui/RewardpopupUIController.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/MenuServices.h"
#include "game/ui/UIScreensHandler.h"

namespace yb {

void RewardpopupUIController::registerCalls() { bind("okPressed", &RewardpopupUIController::okPressed); }

void RewardpopupUIController::awake() {
    if (reward) defaultImage = reward->sprite;
}

void RewardpopupUIController::enableAndSet(const std::string& img, int32_t rewardType1, int32_t rewardC) {
    if (reward) reward->sprite = img;
    rewardCount = rewardC;
    rewardType = rewardType1;
    gameObject().setActive(true);
}

void RewardpopupUIController::enableWithDefault() {
    // Only the count is set here; the picture stays as it was last set.
    rewardCount = DefaultCount;
    gameObject().setActive(true);
}

void RewardpopupUIController::onEnable() {
    MenuServices::playGiftPopUp(world());
    if (cg) cg->setAlpha(1.0f);
    startRoutine(showThenEnd());
}

eng::Routine RewardpopupUIController::showThenEnd() {
    co_await eng::wait(ShowSeconds);
    if (reward) reward->gameObject().setActive(true);
    world().log().info("before Time");
    okPressed();
}

void RewardpopupUIController::okPressed() {
    world().log().info("called");
    if (endCB == HideItself) {
        gameObject().setActive(false);
    } else if (endCB == BackToMenu) {
        world().log().info("Got it");
        // This branch only switches the screen and does not deactivate the pop-up itself.
        if (auto* screens = world().findObjectOfType<UIScreensHandler>()) screens->setScreen(UIScreensHandler::MainMenu);
    }
}

void RewardpopupUIController::onDisable() {
    // Cleared so that a later enableWithDefault, which sets no type, does not carry the last
    // prize's type.
    rewardType = 0;
    if (cg) cg->setAlpha(1.0f);
}

}  // namespace yb
