// Screen 4, the exit confirmation: the question, yes and no sliding up from below, and three
// other games to try.
#include "content/menu/MenuScreens.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ExitUIController.h"

namespace yb::content::menu {

namespace {
// The row starts out of view; the component receives it as bottomBtns, to move it from there.
constexpr float ButtonsStartY = -160.0f;  // canvas units below the screen's bottom edge
constexpr float HotGamesSlideSeconds = 0.8f;
}

// YES has an operation of its own. NO, the three games and RATE US share ExitClicked and differ
// just in the action string, so these strings must match what the component expects.
eng::GameObject* buildExitScreen(MenuContext& ctx) {
    eng::World& w = ctx.world;
    eng::GameObject* go = screen(ctx, "Exit", "LEAVING SO SOON?");
    auto* ui = go->addComponent<ExitUIController>();

    eng::RectTransform* buttons = widgets::rect(w, "BottomButtons", go, {0.5f, 0.0f}, {0.0f, ButtonsStartY}, {640.0f, 120.0f});
    eng::GameObject* b = &buttons->gameObject();
    callButton(w, b, "Yes", {-150.0f, 0.0f}, {240.0f, 80.0f}, "YES", widgets::ButtonRed, *ui, "YesPressed");
    // The last argument names the object "No"; without it the button would take its action,
    // "Cancel", as its name.
    actionButton(w, b, {150.0f, 0.0f}, {240.0f, 80.0f}, "NO", widgets::ButtonGreen, *ui, "ExitClicked", "Cancel", "No");
    ui->bottomBtns = buttons;

    // The description starts empty and switched off; the component keeps the pointer, so it can
    // still reach the text while it is hidden.
    ui->description = text(w, "Description", go, {0.0f, 110.0f}, {900.0f, 60.0f}, "", 36, widgets::Ink);
    ui->description->gameObject().setActive(false);

    eng::RectTransform* hot = widgets::rect(w, "HotGames", go, {0.5f, 0.0f}, {0.0f, 110.0f}, {900.0f, 120.0f});
    eng::GameObject* h = &hot->gameObject();
    text(w, "HotGamesTitle", h, {0.0f, 40.0f}, {600.0f, 36.0f}, "More fights from us", 24, Muted);
    const char* games[3][2] = {{"Game1", "STREET KINGS"}, {"Game2", "ROOFTOP RUMBLE"}, {"Game3", "DOCK BRAWL"}};
    // Centres fall at -270, 0 and 270. Buttons 250 wide leave gaps of 20 and end at 395 on either
    // side, inside the 900-unit box.
    for (int i = 0; i < 3; ++i)
        actionButton(w, h, {(static_cast<float>(i) - 1.0f) * 270.0f, -20.0f}, {250.0f, 56.0f}, games[i][1], CardDark, *ui,
                     "ExitClicked", games[i][0]);
    ui->hotGames = hot;
    // The slide goes on the parent, so the heading and the three buttons move as one group.
    slideIn(*h, SlideFrom::Top, HotGamesSlideSeconds);
    actionButton(w, go, {0.0f, -110.0f}, {220.0f, 56.0f}, "RATE US", ButtonBlue, *ui, "ExitClicked", "RateUs");
    return go;
}

}  // namespace yb::content::menu
