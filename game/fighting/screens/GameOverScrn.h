#pragma once
// GameOverScrn: a simple game-over screen that restarts the fight on any attack press, a click
// or the Return key, with a pulsing text and a fade to black.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighting/effects/ColorGradient.h"

namespace eng { class Text; }

namespace yb {

class UIFader;

class GameOverScrn : public eng::Component {
public:
    static constexpr const char* RestartSound = "ButtonStart";
    static constexpr const char* RestartSceneName = "Game";
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float FadeDelay = 0.5f;
    static constexpr float RestartDelay = 1.0f;

    eng::Ref<eng::Text> text;
    ColorGradient ColorTransition;
    float speed = 3.5f;
    eng::Ref<UIFader> fader;
    bool restartInProgress = false;

    void RestartLevel();
    void RestartScene();

    void onEnable() override;
    void onDisable() override;
    void update() override;

protected:
    void registerCalls() override;

private:
    int combatListener_ = 0;
};

}  // namespace yb
