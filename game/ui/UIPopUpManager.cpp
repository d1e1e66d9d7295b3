/*
 * Creates pop-ups as children of the host object and hands their components back for the caller to
 * fill in. Toasts are placed at the pointer, while windows share one path that puts them last
 * among the siblings and stretches them over the parent. Message bars are not created but switched
 * on after receiving their content. Pause and level-complete requests only stop the game clock.
 */
#include "game/ui/UIPopUpManager.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/LongLivedManager.h"
#include "game/ui/AnimatedText.h"
#include "game/ui/CongratsUIController.h"
#include "game/ui/NotEnoughCreditUI.h"
#include "game/ui/PopUpBase.h"
#include "game/ui/PopUpBaseUI.h"
#include "game/ui/PopUpPlacement.h"

namespace yb {

void UIPopUpManager::awake() { registerLongLived(*this, &GameController::uiPopUpManager, DuplicateRemoval::AtOnce); }

// Reads the hub slot that awake() registers, so callers must allow for null.
UIPopUpManager* UIPopUpManager::of(eng::World& world) { return GameController::Instance(world).uiPopUpManager.get(); }

// Null when the template can't be made or carries no AnimatedText; in the second case the toast
// still exists, only without the given text.
AnimatedText* UIPopUpManager::NotEnoughText(const std::string& desc) {
    eng::GameObject* toast = world().resources().instantiate(ToastTemplate, eng::Vec3(0.0f), eng::Quat(1, 0, 0, 0), &gameObject());
    if (!toast) return nullptr;
    popups::placeUnderPointer(world(), *toast);
    auto* text = toast->getComponent<AnimatedText>();
    if (text && text->desc) text->desc->text = desc;
    return text;
}

eng::GameObject* UIPopUpManager::makeWindow(const char* templateName) {
    world().log().info(" in init popup");
    eng::GameObject* window = world().resources().instantiate(templateName, eng::Vec3(0.0f), eng::Quat(1, 0, 0, 0), &gameObject());
    if (!window) return nullptr;
    // The newest window goes behind its siblings in list order, so it comes after windows opened
    // earlier.
    window->transform().setAsLastSibling();
    popups::fillParent(*window);
    return window;
}

// Callers must check for null: either the window could not be made or it has no
// CongratsUIController.
CongratsUIController* UIPopUpManager::InitAndGetRewardPopup() {
    eng::GameObject* window = makeWindow(RewardTemplate);
    return window ? window->getComponent<CongratsUIController>() : nullptr;
}

NotEnoughCreditUI* UIPopUpManager::InitNotEnoughCashPopUp() {
    eng::GameObject* window = makeWindow(NotEnoughCashTemplate);
    return window ? window->getComponent<NotEnoughCreditUI>() : nullptr;
}

void UIPopUpManager::ShowPopUp(const std::string& name, std::shared_ptr<PopUpBase> basePopUp) {
    // The callback is attached before basePopUp is moved into the bar further down. It holds a Ref
    // because the shared record may be kept by others longer than this host. A null record is
    // allowed and still opens the bar.
    if (basePopUp) {
        eng::Ref<UIPopUpManager> self(this);
        basePopUp->callback = [self](const std::string& action) {
            if (UIPopUpManager* m = self.get()) m->ActionCallBack(action);
        };
    }
    // These two names have no bar: the time scale drops to 0 and the method ends. Whatever resumes
    // play has to raise the scale again.
    if (name == "Pause" || name == "LevelComplete") {
        world().time().setTimeScale(0.0f);
        return;
    }
    eng::GameObject* bar = name == "SmallPopUp"    ? smallPopUpBar.get()
                           : name == "MediumPopUp" ? mediumPopUpBar.get()
                           : name == "LargePopUp"  ? largePopUpBar.get()
                                                   : nullptr;
    if (!bar) return;
    if (auto* ui = bar->getComponent<PopUpBaseUI>()) ui->setBase(std::move(basePopUp));
    bar->setActive(true);
}

void UIPopUpManager::ActionCallBack(const std::string& action) { world().log().info("Action" + action); }

void UIPopUpManager::ShowPauseUI() { world().time().setTimeScale(0.0f); }

void UIPopUpManager::ShowLevelCompleteUI() { world().time().setTimeScale(0.0f); }

}  // namespace yb
