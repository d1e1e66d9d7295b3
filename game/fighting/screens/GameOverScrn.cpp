/*
 * Funnels attack presses, clicks and Return into RestartLevel, which plays the feedback and
 * schedules RestartScene by its bound name. The restartInProgress flag joins the two: it is set on
 * the first press and cleared just before the load, so further presses in between are ignored.
 * Meanwhile update keeps the label's colour pulsing.
 */
#include "game/fighting/screens/GameOverScrn.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/fighting/screens/ButtonFlicker.h"
#include "game/fighting/audio/GlobalAudioPlayer.h"
#include "game/fighting/input/InputManager.h"
#include "game/fighting/screens/UIFader.h"

namespace yb {

void GameOverScrn::registerCalls() {
    bind("RestartLevel", &GameOverScrn::RestartLevel);
    bind("RestartScene", &GameOverScrn::RestartScene);
}

void GameOverScrn::onEnable() {
    combatListener_ = InputManager::shared(world()).onCombatInputEvent.add([this](INPUTACTION action) {
        if (action == INPUTACTION::PUNCH || action == INPUTACTION::KICK) RestartLevel();
    });
}

void GameOverScrn::onDisable() {
    InputManager::shared(world()).onCombatInputEvent.remove(combatListener_);
    combatListener_ = 0;
}

void GameOverScrn::update() {
    eng::Text* label = text.get();
    if (label && label->gameObject().activeInHierarchy()) {
        // A triangle wave: cycle runs from 0 to 2 and its upper half is mirrored, so 1.5 evaluates
        // the gradient at 0.5. At speed 3.5 a full there-and-back takes about 0.57 s.
        const float cycle = std::fmod(world().time().time() * speed, 2.0f);
        label->color = ColorTransition.Evaluate(cycle <= 1.0f ? cycle : 2.0f - cycle);
    }
    const eng::Input& input = eng::Input::of(world());
    if (input.getMouseButtonDown(0) || input.getKeyDown(eng::KeyCode::Return)) RestartLevel();
}

void GameOverScrn::RestartLevel() {
    if (restartInProgress) return;
    restartInProgress = true;
    GlobalAudioPlayer::PlaySFX(world(), RestartSound);
    if (auto* flicker = getComponentInChildren<ButtonFlicker>()) flicker->StartButtonFlicker();
    if (UIFader* f = fader.get()) f->Fade(FADE::FadeOut, FadeSeconds, FadeDelay);
    // RestartDelay equals FadeDelay plus FadeSeconds (0.5 + 0.5), so changing one means adjusting
    // the others.
    invoke("RestartScene", RestartDelay);
}

void GameOverScrn::RestartScene() {
    restartInProgress = false;
    world().scenes().loadScene(RestartSceneName);
}

}  // namespace yb
