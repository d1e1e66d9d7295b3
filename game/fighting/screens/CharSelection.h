#pragma once
// CharSelection: a simple fighter selection screen: the stick steps between the portraits (one
// step per push), any attack press or Return continues to the fight.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/services/Resources.h"
#include "game/fighting/input/INPUTACTION.h"

namespace yb {

class UICharSelectionPortrait;

class CharSelection : public eng::Component {
public:
    static constexpr const char* NoLevel = "please define a level to load on character selection screen exit";
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float LoadDelay = 0.5f;

    eng::Ref<eng::GameObject> ContinueButton;
    std::string ContinueButtonSFXOnClick;
    std::string loadLevelOnExit = "Game";
    bool rightButtonDown = false;
    bool leftButtonDown = false;
    std::vector<eng::Ref<UICharSelectionPortrait>> portraits;  // children in hierarchy order

    void SelectPlayer(const eng::Template& playerTemplate);
    void setContinueButtonVisible();
    void OnContinueButtonClick();
    void OnLeftButtonDown();
    void OnRightButtonDown();
    void loadLevel();

    void InputEvent(eng::Vec2 dir);
    void CombatInputEvent(INPUTACTION action);

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

protected:
    void registerCalls() override;

private:
    int selectedIndex() const;
    int moveListener_ = 0;
    int combatListener_ = 0;
};

}  // namespace yb
