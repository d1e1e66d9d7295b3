/*
 * Opens the panel and polls until it goes inactive, then passes a granted continue to the game
 * over handler.
 */
#include "game/level/SaveMeOffer.h"

#include "game/level/GameOverUIHandler.h"
#include "game/level/RetryUIController.h"

namespace yb {

void SaveMeOffer::registerCalls() { bind("OpenSaveMe", &SaveMeOffer::OpenSaveMe); }

void SaveMeOffer::OpenSaveMe() {
    if (!panel || open_) return;
    panel->gameObject().setActive(true);
    open_ = true;
}

void SaveMeOffer::update() {
    if (!open_ || !panel || panel->gameObject().activeSelf()) return;
    // Cleared before the result is handled, so one closing is answered once.
    open_ = false;
    if (panel->continueGranted && gameOver) gameOver->OnFinished(0);
}

void SaveMeOffer::onDisable() {
    // Hiding the panel from here is not the player's answer, so update must not treat it as one.
    open_ = false;
    if (panel) panel->gameObject().setActive(false);
}

}  // namespace yb
