/*
 * Runs the window from slide-in to reward. Enabling starts a tween for each bar, and the end of
 * the bottom one reveals the close button; disabling puts the bars back. WatchVideo passes on a
 * callback that leads to RewardedVideoCB, which adds the cash, opens the congrats window and
 * destroys this one, while a video that cannot start brings up a toast. The tween and video
 * callbacks run later, so they hold a Ref and test it, because the window may be gone by then.
 */
#include "game/ui/NotEnoughCreditUI.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/core/EventManager.h"
#include "game/core/GameController.h"
#include "game/economy/StoreManager.h"
#include "game/ui/AnimatedText.h"
#include "game/ui/CongratsUIController.h"
#include "game/ui/MenuServices.h"
#include "game/ui/PopUpPlacement.h"

namespace yb {

namespace {
constexpr int VideoNet = 2, AdMob = 1, Chartboost = 3;  // networks, in the order tried
}

void NotEnoughCreditUI::registerCalls() {
    bind("WatchVideo", &NotEnoughCreditUI::WatchVideo);
    bind("Cancel", &NotEnoughCreditUI::Cancel);
}

void NotEnoughCreditUI::onEnable() {
    auto& tweens = eng::Tweens::of(world());
    if (leftBar) {
        // Saved before the tween moves the bar, because onDisable writes this position back and
        // the next slide starts from it.
        leftBarDefaultPos = leftBar->anchoredPosition;
        tweens.anchorPos(*leftBar, {LeftBarX, leftBar->anchoredPosition.y}, SlideSeconds).setEase(eng::Ease::InQuad);
    }
    if (!bottomBar) return;
    bottomBarDefault = bottomBar->anchoredPosition;
    eng::Ref<NotEnoughCreditUI> self(this);
    tweens.anchorPos(*bottomBar, {bottomBar->anchoredPosition.x, BottomBarY}, SlideSeconds)
        .setEase(eng::Ease::InOutBounce)
        .onComplete([self] {
            NotEnoughCreditUI* ui = self.get();
            if (!ui || !ui->crossBtn) return;
            ui->crossBtn->gameObject().setActive(true);
            if (ui->videoBtn)
                eng::Tweens::of(ui->world()).punchScale(ui->videoBtn->gameObject().transform(),
                                                        ui->crossBtn->gameObject().transform().localScale(),
                                                        PunchSeconds, PunchVibrato, 1.0f);
        });
}

void NotEnoughCreditUI::onDisable() {
    // Hidden again so that the next opening reveals it only once the bottom bar has arrived.
    if (crossBtn) crossBtn->gameObject().setActive(false);
    if (leftBar) leftBar->anchoredPosition = leftBarDefaultPos;
    if (bottomBar) bottomBar->anchoredPosition = bottomBarDefault;
}

void NotEnoughCreditUI::WatchVideo() {
    eng::Ref<NotEnoughCreditUI> self(this);
    auto receiver = [self](int type) {
        if (NotEnoughCreditUI* ui = self.get()) ui->RewardedVideoCB(type);
    };
    // The list sets the order of tries: 2, then 1, then 3. On false no callback will follow, so
    // the toast is the player's only answer.
    if (!MenuServices::showRewardedVideo(world(), {VideoNet, AdMob, Chartboost}, receiver)) InstantiateVideoNotAvailable();
}

void NotEnoughCreditUI::InstantiateVideoNotAvailable() {
    eng::GameObject* toast = world().resources().instantiate(notAvailVideoText, eng::Vec3(0.0f), eng::Quat(1, 0, 0, 0), &gameObject());
    if (!toast) return;
    if (auto* text = toast->getComponent<AnimatedText>(); text && text->desc) text->desc->text = "Video Not Available !!!!";
    popups::placeUnderPointer(world(), *toast);
}

void NotEnoughCreditUI::RewardedVideoCB(int) {
    // The cash goes in before UIUpdate is raised, so listeners that read the wallet get the new
    // sum.
    if (StoreManager* wallet = GameController::Instance(world()).storeManager.get()) wallet->addCash(VideoCash);
    InstantiateCongratsWindow();
    EventManager::events(world()).UIUpdate.raise();
}

void NotEnoughCreditUI::InstantiateCongratsWindow() {
    // The reward window is made a sibling, not a child, so it does not hang under the object that
    // is destroyed at the end of this method.
    eng::GameObject* parent = gameObject().transform().parent() ? &gameObject().transform().parent()->gameObject() : nullptr;
    eng::GameObject* window = world().resources().instantiate(congratsWindow, eng::Vec3(0.0f), eng::Quat(1, 0, 0, 0), parent);
    if (window) {
        popups::fillParent(*window);
        if (auto* c = window->getComponent<CongratsUIController>(); c && c->reward) c->reward->text = std::to_string(VideoCash);
    }
    world().destroy(&gameObject());
}

void NotEnoughCreditUI::Cancel() { world().destroy(&gameObject()); }

}  // namespace yb
