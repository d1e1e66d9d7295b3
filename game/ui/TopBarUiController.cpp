/*
 * Keeps the bar's three wallet figures and its exit and back buttons in step with the rest of the
 * menu. A raised UIUpdate event runs the refresh, which reads the totals from the store manager
 * again, while the screen switcher calls in after each change of screen to set the buttons. Named
 * button actions go out to the menu services or back to the switcher. A finished rewarded video
 * adds cash, raises the same event so the bar redraws itself, and then opens the congratulations
 * window.
 */
#include "game/ui/TopBarUiController.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/Constants.h"
#include "game/core/EventManager.h"
#include "game/core/GameController.h"
#include "game/economy/StoreManager.h"
#include "game/ui/CongratsUIController.h"
#include "game/ui/MenuServices.h"
#include "game/ui/UIPopUpManager.h"
#include "game/ui/UIScreensHandler.h"

namespace yb {

namespace {
constexpr int VideoNet = 2, AdMob = 1, Chartboost = 3;  // rewarded video networks, in the order tried
}  // namespace

void TopBarUiController::registerCalls() {
    bindString("ButtonClicks", &TopBarUiController::ButtonClicks);
    bind("WatchVideo", &TopBarUiController::WatchVideo);
}

void TopBarUiController::onEnable() {
    // The listener captures a bare `this`, so the id is kept for onDisable() to take it off again;
    // the two calls must stay paired.
    uiUpdateListener_ = EventManager::events(world()).UIUpdate.add([this] { updateTopBar(); });
}

void TopBarUiController::onDisable() {
    EventManager::events(world()).UIUpdate.remove(uiUpdateListener_);
    uiUpdateListener_ = 0;
}

void TopBarUiController::start() {
    auto& hub = GameController::Instance(world());
    if (!refStoreManager) refStoreManager = hub.storeManager;
    if (!refScreenHandler) refScreenHandler = world().findObjectOfType<UIScreensHandler>();
    // Without a switcher the back button stays hidden; with one, the last line of start() decides
    // again from the screen on show.
    ShowBackBtn(false);
    updateTopBar();
    // The bar starts after the switcher has shown its first screen; match it.
    if (UIScreensHandler* screens = refScreenHandler.get()) showBtnAccordingToScreen(screens->screenId);
}

void TopBarUiController::showBtnAccordingToScreen(int32_t id) {
    // Exactly one of the two buttons is asked for: id 0 shows exit and hides back, id 6 (the
    // store) does the reverse.
    ShowExitBtn(id == UIScreensHandler::MainMenu);
    ShowBackBtn(id != UIScreensHandler::MainMenu);
}

void TopBarUiController::ShowBackBtn(bool val) {
    if (eng::GameObject* b = backBtn.get()) b->setActive(val);
}

void TopBarUiController::ShowExitBtn(bool val) {
    if (eng::GameObject* b = exitBtn.get()) b->setActive(val);
}

void TopBarUiController::updateTopBar() {
    // Fetched here as well as in start(), so a UIUpdate that comes while the ref is still empty
    // can fill it; with no store manager the old figures stay.
    if (!refStoreManager) refStoreManager = GameController::Instance(world()).storeManager;
    StoreManager* wallet = refStoreManager.get();
    if (!wallet) return;
    if (eng::Text* t = coinsCount.get()) t->text = std::to_string(wallet->GetTotalCoinsCount());
    if (eng::Text* t = cashCount.get()) t->text = std::to_string(wallet->GetTotalCashCount());
    if (eng::Text* t = xpCount.get()) t->text = std::to_string(wallet->GetTotalXPCount());
}

void TopBarUiController::ButtonClicks(const std::string& action) {
    eng::World& w = world();
    if (action == "RateUs") {
        MenuServices::click(w);
        MenuServices::openLink(w, Constants::settings(w).RATE_US_LINK);
    } else if (action == "Back") {
        // The 0 is the fallback target: screens without a route of their own in
        // backButtonTarget(), such as Settings, go to screen 0, the main menu.
        if (UIScreensHandler* screens = refScreenHandler.get()) screens->BackPressed(0);
        MenuServices::click(w);
    } else if (action == "LeaderBoard") {
        if (MenuServices::hasLeaderboard(w)) MenuServices::showLeaderboards(w);
        MenuServices::click(w);
    } else if (action == "Achievement") {
        if (MenuServices::hasLeaderboard(w)) MenuServices::showAchievements(w);
        MenuServices::click(w);
    }
}

void TopBarUiController::WatchVideo() {
    // The callback can run after this method has returned, so it holds a Ref and checks it instead
    // of keeping a bare pointer.
    eng::Ref<TopBarUiController> self(this);
    auto receiver = [self](int type) {
        if (TopBarUiController* bar = self.get()) bar->OnFinished(type);
    };
    // True means a network took the request and OnFinished() will follow through the receiver;
    // otherwise the player gets a toast.
    if (MenuServices::showRewardedVideo(world(), {VideoNet, AdMob, Chartboost}, receiver)) return;
    if (UIPopUpManager* popUps = UIPopUpManager::of(world())) popUps->NotEnoughText("Video Not Available !!!");
}

// The network code is ignored, so each network pays the same 500 cash.
void TopBarUiController::OnFinished(int32_t) {
    eng::World& w = world();
    w.log().info(" rewarded video complete main menu");
    if (StoreManager* wallet = GameController::Instance(w).storeManager.get()) wallet->addCash(VideoCash);
    // Raised after the cash is added, because updateTopBar() reads the total during this event and
    // would otherwise show the old sum.
    EventManager::events(w).UIUpdate.raise();
    MenuServices::clearRewardedCallback(w);
    InstantiateCongratsWindow();
}

void TopBarUiController::InstantiateCongratsWindow() {
    UIPopUpManager* popUps = UIPopUpManager::of(world());
    if (!popUps) return;
    if (CongratsUIController* window = popUps->InitAndGetRewardPopup(); window && window->reward)
        window->reward->text = std::to_string(VideoCash);
}

}  // namespace yb
