/*
 * Connects the panel's sliders, full screen button and key buttons to DesktopSettings, and runs
 * the choice of a new key. KeyClicked stores the action in waiting_, update then polls for a key,
 * and a cancel or an accepted key sets waiting_ back to -1. The panel keeps no copy of the
 * settings: refresh reads them again after a change that alters a caption.
 */
#include "game/ui/DesktopSettingsUI.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/UIScreensHandler.h"

namespace yb {

namespace {
using eng::KeyCode;

constexpr KeyCode PadBackKey = eng::joystickButton(1);  // a pad's B cancels like Escape

// The first keyboard key that went down this frame (mouse and pad buttons are not keys here).
KeyCode keyPressed(const eng::Input& in) {
    if (!in.anyKeyDown()) return KeyCode::None;
    // Codes are tried in ascending order, so of two keys pressed in the same frame the lower code
    // wins.
    for (int code = 1; code < static_cast<int>(KeyCode::Mouse0); ++code) {
        const auto k = static_cast<KeyCode>(code);
        if (in.getKeyDown(k)) return k;
    }
    return KeyCode::None;
}
}  // namespace

void DesktopSettingsUI::registerCalls() {
    bind("Open", &DesktopSettingsUI::Open);
    bind("Close", &DesktopSettingsUI::Close);
    bind("musicChanged", &DesktopSettingsUI::musicChanged);
    bind("sfxChanged", &DesktopSettingsUI::sfxChanged);
    bind("FullScreenClicked", &DesktopSettingsUI::FullScreenClicked);
    bindInt("KeyClicked", &DesktopSettingsUI::KeyClicked);
    bind("ResetKeys", &DesktopSettingsUI::ResetKeys);
}

void DesktopSettingsUI::onEnable() {
    // Drops a choice still pending and gives the back key back to the menu before the panel is
    // hidden.
    waitFor(-1);
    if (eng::GameObject* p = panel.get()) p->setActive(false);
}

void DesktopSettingsUI::Open() {
    if (eng::GameObject* p = panel.get()) p->setActive(true);
    waitFor(-1);
    refresh();
}

void DesktopSettingsUI::Close() {
    waitFor(-1);
    if (eng::GameObject* p = panel.get()) p->setActive(false);
}

void DesktopSettingsUI::musicChanged() {
    if (eng::Slider* s = musicSlider.get()) DesktopSettings::setMusicVolume(world(), s->value());
}

void DesktopSettingsUI::sfxChanged() {
    if (eng::Slider* s = sfxSlider.get()) DesktopSettings::setSfxVolume(world(), s->value());
}

void DesktopSettingsUI::FullScreenClicked() {
    DesktopSettings::setFullScreen(world(), !DesktopSettings::fullScreen(world()));
    refresh();
}

void DesktopSettingsUI::KeyClicked(int action) {
    // The index comes from the button's binding and is later cast to a FightAction, so anything
    // outside 0 to ActionCount - 1 is ignored.
    if (action < 0 || action >= DesktopSettings::ActionCount) return;
    waitFor(action);
    refresh();
}

void DesktopSettingsUI::ResetKeys() {
    DesktopSettings::resetKeys(world());
    waitFor(-1);
    refresh();
}

// While a key is being chosen the menu's switcher leaves the back key to this panel.
void DesktopSettingsUI::waitFor(int action) {
    waiting_ = action;
    UIScreensHandler::holdBackKey(world(), *this, action >= 0);
}

// Waits for the key of the chosen action; Escape or a pad's B cancels and is not passed on as "back".
void DesktopSettingsUI::update() {
    if (waiting_ < 0) return;
    eng::Input& input = eng::Input::of(world());
    const bool cancelled = input.takeKeyDown(KeyCode::Escape) || input.takeKeyDown(PadBackKey);
    // Both ways of cancelling become Escape here, so the test below can skip setKey for either.
    const KeyCode k = cancelled ? KeyCode::Escape : keyPressed(input);
    if (k == KeyCode::None) return;
    // A refused key leaves waiting_ set, so the player can try another key on a later frame.
    if (k != KeyCode::Escape && !DesktopSettings::setKey(world(), static_cast<FightAction>(waiting_), k)) return;
    // The wait must end before refresh, which shows the waiting caption for the action still in
    // waiting_.
    waitFor(-1);
    refresh();
}

void DesktopSettingsUI::refresh() {
    eng::World& w = world();
    // Set without notifying, so that showing a stored volume does not come back through
    // musicChanged as a new choice.
    if (eng::Slider* s = musicSlider.get()) s->setValueWithoutNotify(DesktopSettings::musicVolume(w));
    if (eng::Slider* s = sfxSlider.get()) s->setValueWithoutNotify(DesktopSettings::sfxVolume(w));
    if (eng::Text* t = fullScreenCaption.get()) t->text = DesktopSettings::fullScreen(w) ? "ON" : "OFF";
    for (int i = 0; i < DesktopSettings::ActionCount; ++i) {
        eng::Text* t = keyCaptions[static_cast<size_t>(i)].get();
        if (!t) continue;
        t->text = i == waiting_ ? WaitingCaption : DesktopSettings::keyName(DesktopSettings::key(w, static_cast<FightAction>(i)));
    }
}

}  // namespace yb
