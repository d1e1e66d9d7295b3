// The settings screen's desktop panel: volumes, full screen and the fight keys, over the card.
#include <string>

#include "content/menu/MenuScreens.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/DesktopSettingsUI.h"

namespace yb::content::menu {

namespace {
// Child positions are measured from the panel's centre, so content has to stay within 560 units
// left or right and 280 up or down. The key buttons reach 390 + 100 = 490, which leaves a 70-unit
// margin on the right.
constexpr float PanelWidth = 1120.0f, PanelHeight = 560.0f;
constexpr float LeftLabelX = -500.0f, LeftControlX = -170.0f;
// The key labels start clear of the sliders' handles at their right end.
constexpr float KeyLabelX = 120.0f, KeyButtonX = 390.0f;
// Key buttons are 38 high, so a step of 44 leaves 6 units between neighbours.
constexpr float KeyRowStep = 44.0f;  // canvas units between key rows
constexpr float FirstKeyRowY = 200.0f;

// A null button gives a null caption instead of being dereferenced.
eng::Text* captionOf(eng::Button* b) { return b ? b->gameObject().getComponentInChildren<eng::Text>() : nullptr; }

// Builds one label and slider pair at height y and stores the slider in slot, which lets the
// component reach it later. The handler is bound after setRange, so a value change caused by
// setting the range cannot reach the component while the panel is still being built.
void volumeRow(eng::World& w, eng::GameObject* panel, DesktopSettingsUI& ui, float y, const char* label,
               const char* name, const char* call, eng::Ref<eng::Slider>& slot) {
    text(w, std::string(name) + "Label", panel, {LeftLabelX + 110.0f, y}, {240.0f, 44.0f}, label, 26, widgets::Ink,
         eng::TextAnchor::MiddleLeft);
    eng::Slider* s = slider(w, name, panel, {LeftControlX, y}, {220.0f, 22.0f});
    s->setRange(0.0f, 1.0f);
    s->onValueChanged.addCall(ui, call);
    slot = s;
}
}  // namespace

// The component sits on the settings screen, not on the panel it shows and hides, so switching the
// panel off leaves the component active. The DESKTOP button is also outside the panel, since it
// must stay clickable while the panel is hidden.
void buildDesktopSettingsPanel(eng::World& w, eng::GameObject& settingsScreen) {
    auto* ui = settingsScreen.addComponent<DesktopSettingsUI>();
    callButton(w, &settingsScreen, "Desktop", {470.0f, -260.0f}, {240.0f, 64.0f}, "DESKTOP", CardDark, *ui, "Open");

    eng::GameObject* p = &panel(w, "DesktopPanel", &settingsScreen, {0.0f, -30.0f}, {PanelWidth, PanelHeight},
                                 eng::Vec4(0.09f, 0.12f, 0.2f, 1.0f))->gameObject();
    ui->panel = p;
    volumeRow(w, p, *ui, 180.0f, "Music volume", "MusicVolume", "musicChanged", ui->musicSlider);
    volumeRow(w, p, *ui, 110.0f, "Effects volume", "SfxVolume", "sfxChanged", ui->sfxSlider);
    text(w, "FullScreenLabel", p, {LeftLabelX + 110.0f, 40.0f}, {240.0f, 44.0f}, "Full screen (F11)", 26, widgets::Ink,
         eng::TextAnchor::MiddleLeft);
    ui->fullScreenCaption = captionOf(callButton(w, p, "FullScreen", {LeftControlX, 40.0f}, {140.0f, 52.0f}, "OFF",
                                                 widgets::ButtonGrey, *ui, "FullScreenClicked"));

    // The loop index serves as the action, the row, the number sent to KeyClicked and the slot in
    // keyCaptions, so these must keep the same order and FightAction must run from 0 without gaps.
    // Action 2, for example, sits at 200 - 44 * 2 = 112.
    for (int i = 0; i < DesktopSettings::ActionCount; ++i) {
        const auto action = static_cast<FightAction>(i);
        const float y = FirstKeyRowY - KeyRowStep * static_cast<float>(i);
        const std::string name = DesktopSettings::actionName(action);
        text(w, name + " label", p, {KeyLabelX, y}, {300.0f, 40.0f}, name, 24, widgets::Ink, eng::TextAnchor::MiddleLeft);
        eng::Button* b = numberButton(w, p, "Key " + name, {KeyButtonX, y}, {200.0f, 38.0f}, "", widgets::ButtonGrey, *ui,
                                      "KeyClicked", i);
        ui->keyCaptions[static_cast<size_t>(i)] = captionOf(b);
    }
    callButton(w, p, "ResetKeys", {-420.0f, -230.0f}, {220.0f, 56.0f}, "RESET KEYS", widgets::ButtonRed, *ui, "ResetKeys");
    callButton(w, p, "DesktopDone", {-170.0f, -230.0f}, {220.0f, 56.0f}, "DONE", widgets::ButtonGreen, *ui, "Close");
    // The panel starts hidden.
    p->setActive(false);
}

}  // namespace yb::content::menu
