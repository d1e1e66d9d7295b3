/*
 * Turns the pause button and keys into opening or closing the pause screen. The update step
 * filters the key presses, then resumes if a PauseUI is found and otherwise calls Pause, which
 * makes its own checks because the button can call it directly.
 */
#include "game/level/PauseButton.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/DesktopSettings.h"
#include "game/core/GameController.h"
#include "game/fighting/screens/UIManager.h"
#include "game/level/GameSceneController.h"
#include "game/level/PauseUI.h"
#include "game/ui/StoreUIController.h"

namespace yb {

void PauseButton::registerCalls() { bind("Pause", &PauseButton::Pause); }

bool PauseButton::fightIsOn() const {
    auto* gsc = GameController::Instance(world()).gameSceneController.get();
    if (gsc && (gsc->isGameOver || gsc->isGameCompleted)) return false;
    auto* ui = UIManager::find(world());
    // A missing UIManager or scene controller does not count as the end of the fight; Pause itself
    // gives up without a UIManager.
    return !ui || !ui->isShown("Level Complete");
}

namespace {
const eng::KeyCode kPadStart = eng::joystickButton(7);
}  // namespace

void PauseButton::Pause() {
    auto* ui = UIManager::find(world());
    if (!ui || ui->isShown("Pause Screen") || !fightIsOn()) return;
    ui->CloseMenu("TouchScreenControls");
    ui->ShowMenuWithOutCLosing("Pause Screen");
}

void PauseButton::start() { pauseKey_ = DesktopSettings::key(world(), FightAction::Pause); }

void PauseButton::update() {
    auto& input = eng::Input::of(world());
    if (!input.getKeyDown(eng::KeyCode::Escape) && !input.getKeyDown(pauseKey_) &&
        !input.getKeyDown(kPadStart))
        return;
    // The store shown over the fight answers these keys itself (its back closes it).
    if (const auto* store = world().findObjectOfType<StoreUIController>(); store && store->checkForTimescale) return;
    // Escape is claimed only after the store check, so the store can still take it; if the claim
    // fails, the press is dropped here.
    if (input.getKeyDown(eng::KeyCode::Escape) && !input.takeKeyDown(eng::KeyCode::Escape)) return;
    // Tried before Pause and followed by a return, so one press cannot both close and open the
    // screen.
    if (auto* pause = world().findObjectOfType<PauseUI>()) {
        pause->Resume();
        return;
    }
    Pause();
}

}  // namespace yb
