#pragma once
// UIScreensHandler: the menu scene's screen switcher. Every menu screen is one entry of a
// numbered list and exactly one is shown; a switch replays the fade overlay and tells the top
// bar which of its buttons fit the new screen. It also answers the back key (Escape on the
// desktop, B on a pad) every frame.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace yb {

class ScreenFader;
class TopBarUiController;

class UIScreensHandler : public eng::Component {
public:
    // Screen ids, positions in allScreens.
    static constexpr int32_t MainMenu = 0;
    static constexpr int32_t MissionSelection = 1;
    static constexpr int32_t LevelSelection = 2;
    static constexpr int32_t Settings = 3;
    static constexpr int32_t ExitConfirmation = 4;
    static constexpr int32_t GameplayLoading = 5;
    static constexpr int32_t Store = 6;
    static constexpr int32_t Achievements = 7;
    static constexpr int32_t CharacterSelection = 8;
    static constexpr int32_t DailyLogin = 9;
    static constexpr int32_t DailyTasks = 10;
    static constexpr int32_t DailyBonus = 12;
    static constexpr int32_t Weapons = 13;
    static constexpr int32_t ScreenCount = 14;
    static constexpr int32_t Stays = -1;  // backTarget: the back key does nothing here

    std::vector<eng::Ref<eng::GameObject>> allScreens;  // an empty entry is a slot without a screen
    int32_t screenId = MainMenu;
    eng::Ref<ScreenFader> screenFader;
    eng::Ref<TopBarUiController> topBar;
    // A window that answers the back key itself while it is active (a key being chosen, an
    // overlay): the switcher leaves the key alone meanwhile, so one press makes one move.
    eng::Ref<eng::Component> backKeyHolder;

    // Makes `window` the back key's holder (hold) or ends its hold; a scene without the switcher
    // skips. Ending leaves a later window's hold alone.
    static void holdBackKey(eng::World& world, eng::Component& window, bool hold);

    // Where the back key leads from `active`, or Stays.
    static int32_t backTarget(int32_t active);
    // Where the top bar's back button leads from `active` (called with id 0).
    static int32_t backButtonTarget(int32_t active, int32_t id);

    void setScreen(int32_t id);
    void BackPressed(int32_t id);

    // Shows the scene-set screen alone, before anything else looks at the list.
    void awake() override;
    void start() override;
    void update() override;

protected:
    void registerCalls() override;

private:
    bool validScreen(int32_t id) const;
};

}  // namespace yb
