/*
 * Carries out the menu buttons of a level, which arrive as action names through the bound call
 * "UIClicks". An action that matches no branch just plays the click. resumeFight() needs only the
 * world, so a fight can be resumed without going through a button.
 */
#include "game/level/BaseUI.h"

#include "engine/core/World.h"
#include "game/fighting/input/InputManager.h"
#include "game/fighting/screens/UIManager.h"
#include "game/ui/LevelServices.h"

namespace yb {

namespace {
constexpr float NormalTimeScale = 1.0f;
}  // namespace

void BaseUI::resumeFight(eng::World& world) {
    if (auto* ui = UIManager::find(world)) {
        ui->CloseMenu("Pause Screen");
        // Keyboard and pad play has no on-screen controls to bring back.
        const auto* input = world.findObjectOfType<InputManager>();
        // Without an InputManager the touch controls are shown, so the player is not left with no
        // way to act.
        if (!input || input->UseTouchScreenInput) ui->ShowMenuWithOutCLosing("TouchScreenControls");
    }
    world.time().setTimeScale(NormalTimeScale);
}

void BaseUI::registerCalls() { bindString("UIClicks", &BaseUI::UIClicks); }

void BaseUI::UIClicks(const std::string& action) {
    eng::World& w = world();
    if (LevelServices::hasSoundPlayer(w)) LevelServices::play(w, LevelSound::ButtonClick);
    if (action == "Replay" || action == "Next") {
        LevelServices::requestInterstitial(w, action);
        w.scenes().loadScene(GameScene);
        // The time scale belongs to the world, so it is set back here for a replay chosen while
        // the game was slowed or paused.
        w.time().setTimeScale(NormalTimeScale);
    } else if (action == "Menu") {
        w.scenes().loadScene(MenuScene);
        LevelServices::requestInterstitial(w, "Home");
    } else if (action == "Resume") {
        resumeFight(w);
    } else if (action == "Store") {
        if (w.random().range(0, 2) == 1) LevelServices::requestInterstitial(w, "Store");
    }
}

}  // namespace yb
