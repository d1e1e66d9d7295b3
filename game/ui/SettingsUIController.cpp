/*
 * Keeps the settings widgets in step with the stored preferences. Enabling the screen copies the
 * stored dropdown choice into its widget; start fills the two switches and the slider, after
 * writing On for a music or sound key that does not exist yet. From then on a click handler reads
 * the stored value afresh, flips it and repaints its switch, so no on/off state is held in the
 * component.
 */
#include "game/ui/SettingsUIController.h"

#include "engine/core/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/Constants.h"
#include "game/ui/Languages.h"
#include "game/ui/MenuServices.h"
#include "game/ui/UIScreensHandler.h"

namespace yb {

namespace {
constexpr const char* MusicKey = "music";
constexpr const char* SoundKey = "sound";
constexpr int32_t On = 0, Off = 1;  // stored values
}  // namespace

void SettingsUIController::registerCalls() {
    bindString("SettingBtnsClicked", &SettingsUIController::SettingBtnsClicked);
    bind("MusicClicked", &SettingsUIController::MusicClicked);
    bind("SoundClicked", &SettingsUIController::SoundClicked);
    bind("sensitivityChanged", &SettingsUIController::sensitivityChanged);
    bindInt("FuctionDropdown", &SettingsUIController::FuctionDropdown);
}

// The index runs against the flag: true picks entry 0 and false entry 1. A null toggle is skipped,
// so a setting can still change without its picture.
void SettingsUIController::showSwitch(eng::Image* toggle, bool on) {
    if (toggle) toggle->sprite = onOffSprite[on ? 0 : 1];
}

void SettingsUIController::start() { setBtns(); }

void SettingsUIController::onEnable() { setLanguage(); }

void SettingsUIController::setLanguage() {
    change = world().prefs().getInt(Languages::DropdownKey, 0);
    if (eng::Dropdown* d = dropdown.get()) d->setValueWithoutNotify(change);
}

void SettingsUIController::setBtns() {
    eng::World& w = world();
    auto& prefs = w.prefs();
    // Storing the default before isMusicOn reads it lets a first run show the same state that
    // later runs will read.
    if (!prefs.hasKey(MusicKey)) Constants::setMusic(w, On);
    showSwitch(Music.get(), Constants::isMusicOn(w));
    if (!prefs.hasKey(SoundKey)) Constants::setSound(w, On);
    showSwitch(Sound.get(), Constants::isSoundOn(w));
    if (eng::Slider* s = sensitivitySlider.get())
        s->setValueWithoutNotify(Constants::sensitivityToSlider(Constants::getSensitivity(w)));
}

void SettingsUIController::SettingBtnsClicked(const std::string& action) {
    if (action != "Back") return;
    MenuServices::click(world());
    if (auto* screens = world().findObjectOfType<UIScreensHandler>()) screens->setScreen(UIScreensHandler::MainMenu);
}

void SettingsUIController::MusicClicked() {
    eng::World& w = world();
    if (Constants::isMusicOn(w)) {
        showSwitch(Music.get(), false);
        Constants::setMusic(w, Off);
        MenuServices::stopMusic(w);
    } else {
        showSwitch(Music.get(), true);
        // Stored before the music is requested: a player that checks the switch when it starts, as
        // SoundController does, would otherwise stay silent.
        Constants::setMusic(w, On);
        MenuServices::playMainMenuMusic(w);
    }
}

void SettingsUIController::SoundClicked() {
    eng::World& w = world();
    // Read once before the write, so picture and stored value agree: if sound was on, entry 1 is
    // shown and 1 is stored.
    const bool wasOn = Constants::isSoundOn(w);
    showSwitch(Sound.get(), !wasOn);
    Constants::setSound(w, wasOn ? Off : On);
}

void SettingsUIController::sensitivityChanged() {
    if (eng::Slider* s = sensitivitySlider.get())
        Constants::setSensitivity(world(), Constants::sliderToSensitivity(s->value()));
}

}  // namespace yb
