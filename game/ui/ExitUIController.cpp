/*
 * Runs a quit prompt. awake records the layout, onEnable requests an interstitial and slides the
 * buttons to ButtonsY, and onDisable puts the layout back for the next opening. The answers arrive
 * from buttons: YesPressed quits, NoPressed destroys the prompt after a short delay, and
 * ExitClicked chooses by its action string.
 */
#include "game/ui/ExitUIController.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/core/Constants.h"
#include "game/ui/MenuServices.h"
#include "game/ui/UIScreensHandler.h"

namespace yb {

void ExitUIController::registerCalls() {
    bindString("ExitClicked", &ExitUIController::ExitClicked);
    bind("YesPressed", &ExitUIController::YesPressed);
    bind("NoPressed", &ExitUIController::NoPressed);
}

void ExitUIController::awake() {
    // Taken once in awake, before the first slide moves the buttons, so onDisable restores the
    // designed place and not ButtonsY.
    if (bottomBtns) bottomDefaultPos = bottomBtns->anchoredPosition;
    if (topBar) TopBarDefaultPos = topBar->anchoredPosition;
    if (hotGames) hotGamesDefaultPos = hotGames->anchoredPosition;
}

void ExitUIController::onEnable() {
    if (MenuServices::hasAdsManager(world())) MenuServices::requestInterstitial(world(), "Exit");
    if (description) description->text = Question;
    if (!bottomBtns) return;
    // The callback holds a Ref and looks the prompt up again, because the slide takes 0.8 s while
    // NoPressed destroys the object after 0.13 s, so the prompt may be gone first.
    eng::Ref<ExitUIController> self(this);
    eng::Tweens::of(world())
        .anchorPos(*bottomBtns, {bottomBtns->anchoredPosition.x, ButtonsY}, SlideSeconds)
        .setEase(eng::Ease::OutBounce)
        .onComplete([self] {
            if (ExitUIController* exit = self.get(); exit && exit->description) exit->description->gameObject().setActive(true);
        });
}

void ExitUIController::onDisable() {
    // Hidden again so that the question appears at the end of the next slide, not at its start.
    if (description) description->gameObject().setActive(false);
    if (bottomBtns) bottomBtns->anchoredPosition = bottomDefaultPos;
    if (topBar) topBar->anchoredPosition = TopBarDefaultPos;
    if (hotGames) hotGames->anchoredPosition = hotGamesDefaultPos;
}

void ExitUIController::ExitClicked(const std::string& action) {
    eng::World& w = world();
    const AppSettings& links = Constants::settings(w);
    // Action strings are matched exactly, and one that fits no branch goes straight to the click
    // at the end.
    if (action == "Cancel") {
        if (auto* screens = w.findObjectOfType<UIScreensHandler>()) screens->setScreen(UIScreensHandler::MainMenu);
    } else if (action == "RateUs") {
        MenuServices::openLink(w, links.RATE_US_LINK);
    } else if (action == "Game1") {
        MenuServices::openLink(w, links.HOT_GAME_LINK1);
    } else if (action == "Game2") {
        MenuServices::openLink(w, links.HOT_GAME_LINK2);
    } else if (action == "Game3") {
        MenuServices::openLink(w, links.HOT_GAME_LINK3);
    }
    MenuServices::click(w);
}

void ExitUIController::YesPressed() { world().app().quit(); }

void ExitUIController::NoPressed() {
    MenuServices::click(world());
    world().destroy(&gameObject(), CloseSeconds);
}

}  // namespace yb
