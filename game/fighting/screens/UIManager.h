#pragma once
// UIManager: the fight scene's own screens, shown and hidden by name ("Loading",
// "CounterPanel", "GameOver", "Level Complete", "Pause Screen", "TouchScreenControls"), and the
// full-screen fader that every show fades in from covered.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighting/screens/UIFader.h"
#include "game/fighting/screens/UI_Screen.h"

namespace eng { class World; }

namespace yb {

class UIManager : public eng::Component {
public:
    static constexpr float ShowFadeSeconds = 1.0f;
    static constexpr float ShowFadeDelaySeconds = 0.05f;

    eng::Ref<UIFader> UI_fader;
    std::vector<UI_Screen> UIMenus;  // names need not be unique

    // The fight's screen manager, searched for at the moment of use (null when none).
    static UIManager* find(eng::World& world);

    void addScreen(std::string name, eng::GameObject* root);

    void ShowMenu(std::string_view name) { ShowMenu(name, true); }
    // Shows the last entry with exactly this name, after hiding all others when asked to.
    void ShowMenu(std::string_view name, bool disableAllScreens);
    void ShowMenuWithOutCLosing(std::string_view name) { ShowMenu(name, false); }
    // Hides every entry with this name.
    void CloseMenu(std::string_view name);
    void DisableAllScreens();
    // True when some entry of that name is shown.
    bool isShown(std::string_view name) const;

    void awake() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
