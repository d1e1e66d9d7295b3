#pragma once
// SettingsUIController: the settings screen: music and sound switches, each showing its on or
// off picture, and the touch sensitivity slider. Everything follows the stored settings.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Dropdown;
class Image;
class Slider;
}  // namespace eng

namespace yb {

class SettingsUIController : public eng::Component {
public:
    std::array<std::string, 2> onOffSprite{"ToggleCheck", "ToggleCross"};  // 0 on, 1 off
    eng::Ref<eng::Image> Sound;
    eng::Ref<eng::Image> Music;
    eng::Ref<eng::Slider> sensitivitySlider;
    eng::Ref<eng::Dropdown> dropdown;
    std::string Language;
    int32_t change = 0;

    // "Back" returns to the main menu; anything else is ignored.
    void SettingBtnsClicked(const std::string& action);
    void MusicClicked();
    void SoundClicked();
    void sensitivityChanged();
    // The screen shows the stored choice; its own dropdown handler leaves the choice alone.
    void setLanguage();
    void FuctionDropdown(int32_t) {}

    void onEnable() override;
    void start() override;

protected:
    void registerCalls() override;

private:
    void setBtns();
    void showSwitch(eng::Image* toggle, bool on);
};

}  // namespace yb
