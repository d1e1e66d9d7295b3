/*
 * Keeps a list of named root objects and shows or hides them by switching their active flag. Names
 * are matched exactly by linear search, and duplicates matter: ShowMenu activates one entry, while
 * CloseMenu acts on all that match.
 */
#include "game/fighting/screens/UIManager.h"

#include "engine/core/World.h"

namespace yb {

void UIManager::registerCalls() {
    bind("ShowMenu", [this](const eng::CallArg& a) { ShowMenu(a.s); });
    bind("CloseMenu", [this](const eng::CallArg& a) { CloseMenu(a.s); });
}

UIManager* UIManager::find(eng::World& world) { return world.findObjectOfType<UIManager>(); }

void UIManager::addScreen(std::string name, eng::GameObject* root) { UIMenus.push_back({std::move(name), root}); }

// Screens listed by now start hidden; one added later keeps its state until a call changes it.
void UIManager::awake() { DisableAllScreens(); }

void UIManager::DisableAllScreens() {
    for (const UI_Screen& screen : UIMenus) {
        if (screen.UI_Gameobject) screen.UI_Gameobject->setActive(false);
        else world().log().warning("Null ref found in UI with name: " + screen.UI_Name);
    }
}

void UIManager::ShowMenu(std::string_view name, bool disableAllScreens) {
    if (disableAllScreens) DisableAllScreens();
    const UI_Screen* found = nullptr;
    // No early exit, so the last match wins.
    for (const UI_Screen& screen : UIMenus)
        if (screen.UI_Name == name) found = &screen;
    // The hiding has already happened here, so an unknown name with disableAllScreens leaves no
    // listed screen up.
    if (found && found->UI_Gameobject) found->UI_Gameobject->setActive(true);
    else world().log().warning("no menu found with name: " + std::string(name));
    // Every show briefly covers the view and clears it, even when no screen matched.
    if (UIFader* fader = UI_fader.get()) {
        // Activated before Fade so that the routine starts on an active object.
        fader->gameObject().setActive(true);
        fader->Fade(FADE::FadeIn, ShowFadeSeconds, ShowFadeDelaySeconds);
    }
}

void UIManager::CloseMenu(std::string_view name) {
    for (const UI_Screen& screen : UIMenus)
        if (screen.UI_Name == name && screen.UI_Gameobject) screen.UI_Gameobject->setActive(false);
}

bool UIManager::isShown(std::string_view name) const {
    for (const UI_Screen& screen : UIMenus)
        if (screen.UI_Name == name && screen.UI_Gameobject && screen.UI_Gameobject->activeSelf()) return true;
    return false;
}

}  // namespace yb
