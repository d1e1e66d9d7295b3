/*
 * Turns stick and attack events into portrait clicks and a delayed scene load. InputEvent moves
 * the selection by calling OnClick on the neighbouring portrait, which clears the others, marks
 * itself and calls back into SelectPlayer; that stores the fighter and reveals the continue
 * button. The selection itself lives in the portraits' Selected flags, so selectedIndex searches
 * for it each time. Listeners are held only while the component is enabled.
 */
#include "game/fighting/screens/CharSelection.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/fighting/audio/GlobalAudioPlayer.h"
#include "game/fighting/player/GlobalPlayerData.h"
#include "game/fighting/input/InputManager.h"
#include "game/fighting/screens/UICharSelectionPortrait.h"
#include "game/fighting/screens/UIManager.h"

namespace yb {

void CharSelection::registerCalls() { bind("loadLevel", &CharSelection::loadLevel); }

void CharSelection::onEnable() {
    auto& shared = InputManager::shared(world());
    moveListener_ = shared.onInputEvent.add([this](eng::Vec2 dir) { InputEvent(dir); });
    combatListener_ = shared.onCombatInputEvent.add([this](INPUTACTION action) { CombatInputEvent(action); });
    // Hidden on each enable; a portrait click shows it again through SelectPlayer.
    if (eng::GameObject* button = ContinueButton.get()) button->setActive(false);
}

void CharSelection::onDisable() {
    auto& shared = InputManager::shared(world());
    shared.onInputEvent.remove(moveListener_);
    shared.onCombatInputEvent.remove(combatListener_);
    moveListener_ = combatListener_ = 0;
}

void CharSelection::start() {
    std::vector<UICharSelectionPortrait*> found;
    for (eng::Transform* child : transform().children()) child->gameObject().getComponentsInChildren(found, true);
    portraits.assign(found.begin(), found.end());
    auto* input = world().findObjectOfType<InputManager>();
    // Stepping needs a selected portrait to start from, so with keyboard or joypad the first one
    // is clicked in advance.
    if (input && (input->UseKeyboardInput || input->UseJoypadInput) && !portraits.empty() && portraits.front())
        portraits.front()->OnClick();
}

void CharSelection::update() {
    if (eng::Input::of(world()).getKeyDown(eng::KeyCode::Return)) OnContinueButtonClick();
}

void CharSelection::SelectPlayer(const eng::Template& playerTemplate) {
    GlobalPlayerData::of(world()).Player1Template = playerTemplate;
    setContinueButtonVisible();
}

void CharSelection::setContinueButtonVisible() {
    if (eng::GameObject* button = ContinueButton.get()) button->setActive(true);
}

int CharSelection::selectedIndex() const {
    for (size_t i = 0; i < portraits.size(); ++i)
        if (portraits[i] && portraits[i]->Selected) return static_cast<int>(i);
    // With -1 neither direction passes its range check, so the stick does nothing until a portrait
    // is selected.
    return -1;
}

void CharSelection::InputEvent(eng::Vec2 dir) {
    // Both latches open only at x == 0. A stick held at -1 steps once, however many events arrive,
    // and must return to the centre before it can step left again.
    if (dir.x == 0.0f) {
        leftButtonDown = rightButtonDown = false;
        return;
    }
    if (dir.x < 0.0f && !leftButtonDown) OnLeftButtonDown();
    if (dir.x > 0.0f && !rightButtonDown) OnRightButtonDown();
}

void CharSelection::OnLeftButtonDown() {
    leftButtonDown = true;
    const int i = selectedIndex();
    if (i >= 1 && portraits[static_cast<size_t>(i - 1)]) portraits[static_cast<size_t>(i - 1)]->OnClick();
}

void CharSelection::OnRightButtonDown() {
    rightButtonDown = true;
    const int i = selectedIndex();
    // No wrap-around: with three portraits and index 2, i + 1 is 3 and the push is ignored.
    if (i >= 0 && i + 1 < static_cast<int>(portraits.size()) && portraits[static_cast<size_t>(i + 1)])
        portraits[static_cast<size_t>(i + 1)]->OnClick();
}

void CharSelection::CombatInputEvent(INPUTACTION) { OnContinueButtonClick(); }

void CharSelection::OnContinueButtonClick() {
    GlobalAudioPlayer::PlaySFX(world(), ContinueButtonSFXOnClick);
    if (UIManager* ui = UIManager::find(world()))
        if (UIFader* fader = ui->UI_fader.get()) fader->Fade(FADE::FadeOut, FadeSeconds, 0.0f);
    // The 0.3 s fade starts at once and LoadDelay is 0.5 s, so the view is covered before the
    // scene changes.
    invoke("loadLevel", LoadDelay);
}

void CharSelection::loadLevel() {
    if (loadLevelOnExit.empty()) {
        world().log().warning(NoLevel);
        return;
    }
    world().scenes().loadScene(loadLevelOnExit);
}

}  // namespace yb
