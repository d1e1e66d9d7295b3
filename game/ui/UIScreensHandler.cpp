/*
 * Holds the current screen number and moves between screens through setScreen(), which both back
 * routes end in. The back key and the top bar's back button each have their own table of targets,
 * and the two differ for some screens. A switch hides the old screen, stores the new number, shows
 * the new screen and then informs the top bar. A window can hold the back key, and update() then
 * leaves it unread.
 */
#include "game/ui/UIScreensHandler.h"

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/Timeline.h"
#include "game/ui/MenuServices.h"
#include "game/ui/ScreenFader.h"
#include "game/ui/TopBarUiController.h"

namespace yb {

namespace {
constexpr eng::KeyCode BackKey = eng::KeyCode::Escape;             // the phone's back button
constexpr eng::KeyCode PadBackKey = eng::joystickButton(1);         // a pad's B
}  // namespace

void UIScreensHandler::registerCalls() {
    bindInt("setScreen", &UIScreensHandler::setScreen);
    bindInt("BackPressed", &UIScreensHandler::BackPressed);
}

// Following the key from mission selection gives 1, 6, 2, 0 and then 4, the exit question, from
// which it returns to 0. Screens not listed, such as GameplayLoading, give Stays.
int32_t UIScreensHandler::backTarget(int32_t active) {
    switch (active) {
        case MainMenu: return ExitConfirmation;
        case MissionSelection: return Store;
        case LevelSelection:
        case Settings:
        case ExitConfirmation:
        case Achievements:
        case DailyLogin:
        case DailyTasks:
        case Weapons: return MainMenu;
        case Store:
        case CharacterSelection: return LevelSelection;
        default: return Stays;
    }
}

// Unlike the key, the button leads from mission selection straight to the main menu, and unlisted
// screens go to the caller's `id`.
int32_t UIScreensHandler::backButtonTarget(int32_t active, int32_t id) {
    switch (active) {
        case MainMenu: return ExitConfirmation;
        case MissionSelection:
        case LevelSelection: return MainMenu;
        case Store:
        case CharacterSelection: return LevelSelection;
        default: return id;
    }
}

bool UIScreensHandler::validScreen(int32_t id) const {
    // The range is tested before the entry is read: with 14 entries, -1 and 14 are refused, and so
    // is an empty slot.
    return id >= 0 && static_cast<size_t>(id) < allScreens.size() && allScreens[static_cast<size_t>(id)];
}

// Sets the list directly instead of using setScreen(), so the first screen appears without a fade;
// the top bar reads screenId in its own start().
void UIScreensHandler::awake() {
    for (size_t i = 0; i < allScreens.size(); ++i)
        if (eng::GameObject* s = allScreens[i].get()) s->setActive(static_cast<int32_t>(i) == screenId);
}

void UIScreensHandler::start() { MenuServices::playMainMenuMusic(world()); }

void UIScreensHandler::setScreen(int32_t id) {
    // A number outside the list, or a slot without a screen, would leave nothing shown.
    if (!validScreen(id)) {
        world().log().warning("ZR :: no menu screen " + std::to_string(id));
        return;
    }
    if (ScreenFader* fader = screenFader.get()) fader->gameObject().setActive(true);
    // The old number is checked too, since the scene may have set screenId to an empty slot.
    // Choosing the screen already shown turns it off and on again.
    if (validScreen(screenId)) allScreens[static_cast<size_t>(screenId)]->setActive(false);
    screenId = id;
    allScreens[static_cast<size_t>(screenId)]->setActive(true);
    Timeline::of(world()).add("menu screen: " + std::to_string(screenId));
    // Comes last, so the bar is told about the screen that is now active.
    if (TopBarUiController* bar = topBar.get()) bar->showBtnAccordingToScreen(screenId);
}

void UIScreensHandler::BackPressed(int32_t id) { setScreen(backButtonTarget(screenId, id)); }

void UIScreensHandler::holdBackKey(eng::World& world, eng::Component& window, bool hold) {
    auto* screens = world.findObjectOfType<UIScreensHandler>();
    if (!screens) return;
    // The latest holder wins. If A holds, then B, A's release changes nothing because the holder
    // is B by then.
    if (hold) screens->backKeyHolder = &window;
    else if (screens->backKeyHolder == &window) screens->backKeyHolder = nullptr;
}

void UIScreensHandler::update() {
    // Tested before the keys are read, so the press is left for the holder. A holder that is
    // inactive or disabled does not block the switcher.
    if (const eng::Component* holder = backKeyHolder.get(); holder && holder->isActiveAndEnabled()) return;
    eng::Input& input = eng::Input::of(world());
    if (!input.takeKeyDown(BackKey) && !input.takeKeyDown(PadBackKey)) return;
    MenuServices::click(world());
    const int32_t target = backTarget(screenId);
    if (target != Stays) setScreen(target);
}

}  // namespace yb
