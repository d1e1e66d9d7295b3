#include "game/ui/DesktopSettingsUI.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace yb {

namespace {
using eng::KeyCode;

// The first keyboard key that went down this frame (mouse and pad buttons are not keys here).
KeyCode keyPressed(const eng::Input& in) {
    if (!in.anyKeyDown()) return KeyCode::None;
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
    waiting_ = -1;
    if (eng::GameObject* p = panel.get()) p->setActive(false);
}

void DesktopSettingsUI::Open() {
    if (eng::GameObject* p = panel.get()) p->setActive(true);
    waiting_ = -1;
    refresh();
}

void DesktopSettingsUI::Close() {
    waiting_ = -1;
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
    if (action < 0 || action >= DesktopSettings::ActionCount) return;
    waiting_ = action;
    refresh();
}

void DesktopSettingsUI::ResetKeys() {
    DesktopSettings::resetKeys(world());
    waiting_ = -1;
    refresh();
}

// Waits for the key of the chosen action; Escape cancels and is not passed on as "back".
void DesktopSettingsUI::update() {
    if (waiting_ < 0) return;
    const KeyCode k = keyPressed(eng::Input::of(world()));
    if (k == KeyCode::None) return;
    if (k != KeyCode::Escape && !DesktopSettings::setKey(world(), static_cast<FightAction>(waiting_), k)) return;
    waiting_ = -1;
    refresh();
}

void DesktopSettingsUI::refresh() {
    eng::World& w = world();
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
