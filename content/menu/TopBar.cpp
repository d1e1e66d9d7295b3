// The bar above every menu screen: exit or back on the left, the wallet in the middle, and
// rate-us, leaderboard, achievements and free cash for a video on the right.
#include "content/menu/MenuScreens.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/TopBarUiController.h"

namespace yb::content::menu {

namespace {
const eng::Vec2 IconButton{64.0f, 64.0f};
const eng::Vec4 BarColor{0.03f, 0.04f, 0.07f, 0.94f};

// All three pieces are children of the bar, placed around x, the centre of the box. For Coins at
// -250 the box spans -345 to -155, the icon is centred at -318 and the number at -232, just clear
// of the icon. The number's text is returned so the controller can rewrite it.
eng::Text* counter(eng::World& w, eng::GameObject* bar, const char* name, const char* icon, float x) {
    panel(w, std::string(name) + "Box", bar, {x, 0.0f}, {190.0f, 52.0f}, Card);
    picture(w, std::string(name) + "Icon", bar, {x - 68.0f, 0.0f}, {40.0f, 40.0f}, icon);
    return text(w, name, bar, {x + 18.0f, 0.0f}, {130.0f, 44.0f}, "0", 28, widgets::Gold, eng::TextAnchor::MiddleCenter);
}

// A square button with a picture, bound to the bar's operation; the picture's name says what it is.
eng::Button* iconButton(eng::World& w, eng::GameObject* bar, const char* name, float x, const char* sprite,
                        TopBarUiController& ui, const char* call, std::string_view action = {}) {
    // Without an action the operation is called with no argument, as WatchVideo is. With one,
    // several buttons can share ButtonClicks and be told apart by the action they pass.
    eng::Button* b = action.empty() ? callButton(w, bar, name, {x, 0.0f}, IconButton, "", CardDark, ui, call)
                                    : actionButton(w, bar, {x, 0.0f}, IconButton, "", CardDark, ui, call, action, name);
    picture(w, "Icon", &b->gameObject(), {0.0f, 0.0f}, {40.0f, 40.0f}, sprite);
    return b;
}
}  // namespace

void buildTopBar(MenuContext& ctx, eng::GameObject* canvas) {
    eng::World& w = ctx.world;
    // Anchored to the middle of the top edge and moved down by half its height, which sets the bar
    // flush with the top of the screen.
    eng::RectTransform* r = widgets::rect(w, "TopBar", canvas, {0.5f, 1.0f}, {0.0f, -TopBarHeight * 0.5f},
                                          {eng::Canvas::ReferenceWidth, TopBarHeight});
    widgets::image(*r, BarColor, "TopBarPanel");
    eng::GameObject* bar = &r->gameObject();
    auto* ui = bar->addComponent<TopBarUiController>();
    // The bar and the screen handler refer to each other: this is one direction, and the handler's
    // topBar, set at the end, is the other.
    ui->refScreenHandler = ctx.handler;

    // Leaves a margin of 20 units, since the buttons here are 160 wide and placed by their centre.
    constexpr float Left = -eng::Canvas::ReferenceWidth * 0.5f + 100.0f;
    // EXIT and BACK share one position and size, so they must not be shown together; the
    // controller gets both objects to switch between them.
    eng::Button* exit = widgets::button(w, "Exit", bar, Centre, {Left, 0.0f}, {160.0f, 60.0f}, "EXIT", widgets::ButtonRed);
    // Goes straight to the screen handler and opens the confirmation screen, while BACK goes
    // through the controller's ButtonClicks.
    exit->onClick.addCall(*ctx.handler, "setScreen", eng::CallArg(UIScreensHandler::ExitConfirmation));
    ui->exitBtn = &exit->gameObject();
    ui->backBtn = &actionButton(w, bar, {Left, 0.0f}, {160.0f, 60.0f}, "BACK", widgets::ButtonGrey, *ui, "ButtonClicks", "Back")
                       ->gameObject();

    // Centres 210 apart leave 20 units between boxes 190 wide.
    ui->coinsCount = counter(w, bar, "Coins", "Coin", -250.0f);
    ui->cashCount = counter(w, bar, "Cash", "Cash", -40.0f);
    ui->xpCount = counter(w, bar, "XP", "XP", 170.0f);

    // The icons are counted leftwards from the right edge in steps of 74, their 64 units and a gap
    // of 10, so FreeCash, three steps in, stands 222 left of Achievement.
    constexpr float Right = eng::Canvas::ReferenceWidth * 0.5f - 48.0f;
    iconButton(w, bar, "FreeCash", Right - 3 * 74.0f, "WatchVideo", *ui, "WatchVideo");
    iconButton(w, bar, "RateUs", Right - 2 * 74.0f, "RateHeart", *ui, "ButtonClicks", "RateUs");
    iconButton(w, bar, "LeaderBoard", Right - 74.0f, "Leaderboard", *ui, "ButtonClicks", "LeaderBoard");
    iconButton(w, bar, "Achievement", Right, "Trophy", *ui, "ButtonClicks", "Achievement");
    if (ctx.handler) ctx.handler->topBar = ui;
}

}  // namespace yb::content::menu
