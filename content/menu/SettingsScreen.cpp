// Screen 3, settings: the language, music and sound switches and the touch sensitivity slider.
#include "content/menu/MenuScreens.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ui/MainMenuUIController.h"
#include "game/ui/SettingsUIController.h"

namespace yb::content::menu {

namespace {
constexpr float RowStep = 90.0f;  // canvas units between rows
constexpr float CardSlideSeconds = 0.6f;
constexpr float LabelX = -200.0f, ControlX = 170.0f;
constexpr float SliderMin = 0.0f, SliderMax = 1.5f;  // stored sensitivity 0.5 .. 2

// A row with a label and a switch button that shows its on/off picture.
eng::Image* switchRow(eng::World& w, eng::GameObject* parent, SettingsUIController& ui, float y, const char* label,
                      const char* name, const char* call) {
    // The label's object is named after the switch, "MusicLabel" beside "Music", so the two stay
    // distinct when looked up by name.
    text(w, std::string(name) + "Label", parent, {LabelX, y}, {300.0f, 50.0f}, label, 30, widgets::Ink, eng::TextAnchor::MiddleLeft);
    eng::Button* b = callButton(w, parent, name, {ControlX, y}, {120.0f, 64.0f}, "", CardDark, ui, call);
    // Reads the first on/off sprite at build time, so the controller must already hold its sprites
    // when a row is made. The image is returned for the controller to keep, as its means of
    // changing the picture.
    return picture(w, "State", &b->gameObject(), {0.0f, 0.0f}, {48.0f, 48.0f}, ui.onOffSprite[0]);
}
}  // namespace

eng::GameObject* buildSettingsScreen(MenuContext& ctx) {
    eng::World& w = ctx.world;
    eng::GameObject* go = screen(ctx, "Settings", "SETTINGS");
    // Added before the rows because they bind their buttons to it and read its sprites.
    auto* ui = go->addComponent<SettingsUIController>();
    eng::GameObject* card = &panel(w, "Card", go, {0.0f, -30.0f}, {760.0f, 440.0f})->gameObject();
    // The factors 1.6, 0.6, -0.4 and -1.4 keep the four rows one step apart: 144, 54, -36 and
    // -126, inside a card that reaches 220 above and below its centre.
    text(w, "LanguageLabel", card, {LabelX, RowStep * 1.6f}, {300.0f, 50.0f}, "Language", 30, widgets::Ink,
         eng::TextAnchor::MiddleLeft);
    // One choice drives two handlers. The main menu is looked up once, here, so it must exist
    // before this screen is built; otherwise only the screen's own handler is bound.
    ui->dropdown = languageDropdown(w, card, {ControlX + 40.0f, RowStep * 1.6f}, {260.0f, 52.0f}, *ui, "FuctionDropdown");
    // The screen's own handler keeps the choice; the main menu's stores and shows it.
    if (auto* mainMenu = w.findObjectOfType<MainMenuUIController>())
        ui->dropdown->onValueChanged.addValueCall(*mainMenu, "FuctionDropdown");
    ui->Music = switchRow(w, card, *ui, RowStep * 0.6f, "Music", "Music", "MusicClicked");
    ui->Sound = switchRow(w, card, *ui, -RowStep * 0.4f, "Sound effects", "Sound", "SoundClicked");
    text(w, "SensitivityLabel", card, {LabelX, -RowStep * 1.4f}, {300.0f, 50.0f}, "Touch sensitivity", 30, widgets::Ink,
         eng::TextAnchor::MiddleLeft);
    eng::Slider* s = slider(w, "Sensitivity", card, {ControlX + 40.0f, -RowStep * 1.4f}, {260.0f, 24.0f});
    // The range is set before the handler is bound, so a value change it might cause cannot reach
    // the controller.
    s->setRange(SliderMin, SliderMax);
    s->onValueChanged.addCall(*ui, "sensitivityChanged");
    ui->sensitivitySlider = s;
    actionButton(w, go, {-470.0f, -260.0f}, {220.0f, 64.0f}, "BACK", widgets::ButtonGrey, *ui, "SettingBtnsClicked", "Back");
    // Only the card slides; the title and BACK belong to the screen itself and stay in place.
    slideIn(*card, SlideFrom::Top, CardSlideSeconds);
    buildDesktopSettingsPanel(w, *go);
    return go;
}

}  // namespace yb::content::menu
