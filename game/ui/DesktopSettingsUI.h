#pragma once
// DesktopSettingsUI: the desktop panel of the settings screen: music and effects volume, full
// screen, and the key of each fight action. A key button waits for the next key pressed and
// binds it (Escape or a pad's B leaves it as it was, and goes no further: the menu's switcher
// leaves the back key to the panel meanwhile); keys the game keeps for itself are refused.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DesktopSettings.h"

namespace eng {
class Image;
class Slider;
class Text;
}  // namespace eng

namespace yb {

class DesktopSettingsUI : public eng::Component {
public:
    static constexpr const char* WaitingCaption = "press a key";

    eng::Ref<eng::Slider> musicSlider;
    eng::Ref<eng::Slider> sfxSlider;
    eng::Ref<eng::Text> fullScreenCaption;
    std::array<eng::Ref<eng::Text>, DesktopSettings::ActionCount> keyCaptions;
    eng::Ref<eng::GameObject> panel;  // shown over the settings card while open

    void Open();
    void Close();
    void musicChanged();
    void sfxChanged();
    void FullScreenClicked();
    void KeyClicked(int action);
    void ResetKeys();
    int waitingAction() const { return waiting_; }

    void onEnable() override;
    void update() override;

protected:
    void registerCalls() override;

private:
    void refresh();
    void waitFor(int action);
    int waiting_ = -1;  // the action whose key is being chosen, -1 for none
};

}  // namespace yb
