// Screen 0, the main menu: play, the meta screens, free cash for a video, and the links.
#include "content/menu/MenuScreens.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/MainMenuUIController.h"
#include "game/ui/WatchAdPanelUi.h"

namespace yb::content::menu {

namespace {

const eng::Vec2 TileSize{232.0f, 64.0f};
// Tiles are 232 wide, which leaves 14 units between them.
constexpr float TileStep = 246.0f;  // canvas units between tile centres
constexpr float PlaySlideSeconds = 0.7f;

// The action is both the string sent to ButtonClick and the name of the button's object, while the
// caption is just what the player reads. They can differ: the tile reading WEAPONS sends "Guns",
// and "Weapon" is the one reading FIGHTERS.
struct Tile {
    const char* action;
    const char* caption;
    eng::Vec4 color;
};

// Four tiles on one row, which slides in from `from` whenever the menu is shown.
void tileRow(eng::World& world, eng::GameObject* parent, MainMenuUIController& menu, const char* name, float y,
             const Tile (&tiles)[4], SlideFrom from) {
    eng::GameObject* row = &box(world, name, parent, {0.0f, y}, {4.0f * TileStep, TileSize.y})->gameObject();
    for (int i = 0; i < 4; ++i) {
        // Subtracting 1.5 centres four tiles on the row: -369, -123, 123 and 369.
        const float x = (static_cast<float>(i) - 1.5f) * TileStep;
        actionButton(world, row, {x, 0.0f}, TileSize, tiles[i].caption, tiles[i].color, menu, "ButtonClick", tiles[i].action);
    }
    // The slide is put on the row, not on each tile, so the four move together.
    buttonSlideIn(*row, from);
}

// The offer of a rewarded video for cash, over the whole screen while shown.
eng::GameObject* watchAdPanel(eng::World& world, eng::GameObject* screenRoot, MainMenuUIController& menu) {
    eng::RectTransform* shade = widgets::fill(world, "WatchAdPanel", screenRoot);
    widgets::image(*shade, widgets::Shade, "Shade");
    eng::GameObject* go = &shade->gameObject();
    // The two buttons have different handlers: CANCEL goes to this component on the panel itself,
    // while WATCH goes to the main menu's controller.
    auto* panelUi = go->addComponent<WatchAdPanelUi>();
    panel(world, "Card", go, {0.0f, 0.0f}, {640.0f, 300.0f});
    text(world, "Offer", go, {0.0f, 70.0f}, {560.0f, 90.0f}, "Watch a short video and get 500 cash?", 30, widgets::Ink);
    callButton(world, go, "Watch", {-140.0f, -60.0f}, {240.0f, 70.0f}, "WATCH", widgets::ButtonGreen, menu, "WatchVideo");
    callButton(world, go, "Cancel", {140.0f, -60.0f}, {240.0f, 70.0f}, "CANCEL", widgets::ButtonGrey, *panelUi, "Cancel");
    // Starts hidden; the caller stores the returned root in the menu controller, which can then
    // show it.
    go->setActive(false);
    return go;
}

}  // namespace

// Builds the menu around one controller that receives nearly every click, either through
// ButtonClick with an action string or through a named operation without an argument. Renaming a
// string here means changing the controller too.
eng::GameObject* buildMainScreen(MenuContext& ctx) {
    eng::World& w = ctx.world;
    eng::GameObject* go = screen(ctx, "MainMenu", "");
    auto* menu = go->addComponent<MainMenuUIController>();
    menu->screens = ctx.handler;

    auto* title = text(w, "GameTitle", go, {0.0f, 170.0f}, {1000.0f, 120.0f}, "YARD BRAWLER", 92, Accent);
    title->fontStyle = eng::FontStyle::Bold;
    text(w, "Tagline", go, {0.0f, 100.0f}, {900.0f, 36.0f}, "Clear the yard. Wave after wave.", 24, Muted);

    // PLAY and MISSIONS take different routes: this one calls ButtonClick with the action "Play",
    // the other calls the operation Play directly with no argument.
    eng::Button* play = actionButton(w, go, {0.0f, 10.0f}, {360.0f, 96.0f}, "PLAY", widgets::ButtonGreen, *menu, "ButtonClick", "Play");
    slideIn(play->gameObject(), SlideFrom::Buttom, PlaySlideSeconds);
    callButton(w, go, "Missions", {300.0f, 10.0f}, {200.0f, 64.0f}, "MISSIONS", ButtonBlue, *menu, "Play");
    // Multiplying darkens the shared gold channel by channel; the last factor of 1 leaves its
    // alpha alone.
    actionButton(w, go, {-300.0f, 10.0f}, {200.0f, 64.0f}, "FREE CASH", widgets::Gold * eng::Vec4(0.8f, 0.62f, 0.2f, 1.0f),
                 *menu, "ButtonClick", "WatchVideo");

    const Tile upper[4] = {{"Settings", "SETTINGS", widgets::ButtonGrey},
                           {"StoreInApp", "STORE", ButtonBlue},
                           {"Weapon", "FIGHTERS", ButtonBlue},
                           {"Guns", "WEAPONS", ButtonBlue}};
    // The daily tiles add a purple tint to the dark card colour, giving (0.38, 0.2, 0.47). The
    // added alpha is 0, so it stays at 0.96.
    const Tile lower[4] = {{"DailyLogin", "DAILY SPIN", CardDark + eng::Vec4(0.3f, 0.1f, 0.3f, 0.0f)},
                           {"DailyTask", "DAILY TASKS", CardDark + eng::Vec4(0.3f, 0.1f, 0.3f, 0.0f)},
                           {"DailyBonus", "DAILY BONUS", CardDark + eng::Vec4(0.3f, 0.1f, 0.3f, 0.0f)},
                           {"Achievements", "ACHIEVEMENTS", CardDark + eng::Vec4(0.3f, 0.1f, 0.3f, 0.0f)}};
    // The rows are 80 apart and 64 high, leaving 16 between them, and they enter from opposite
    // sides.
    tileRow(w, go, *menu, "UpperTiles", -110.0f, upper, SlideFrom::Left);
    tileRow(w, go, *menu, "LowerTiles", -190.0f, lower, SlideFrom::Right);

    callButton(w, go, "MoreGames", {-220.0f, -290.0f}, {200.0f, 44.0f}, "More games", CardDark, *menu, "moreGamesPressed");
    // The whole store in a scene of its own; the STORE tile above opens it inside the menu.
    actionButton(w, go, {0.0f, -290.0f}, {200.0f, 44.0f}, "Shop", CardDark, *menu, "ButtonClick", "Store");
    callButton(w, go, "Privacy", {220.0f, -290.0f}, {200.0f, 44.0f}, "Privacy", CardDark, *menu, "PrivacyPolicyPressed");

    buildPromoPanel(w, *go);
    menu->dropdown = languageDropdown(w, go, {-520.0f, 236.0f}, {200.0f, 48.0f}, *menu, "FuctionDropdown");
    // Shows the controller's current choice without calling its handler, so building the menu does
    // not count as the player picking a language. It comes after languageDropdown has added the
    // options, so the index has an entry to refer to.
    menu->dropdown->setValueWithoutNotify(menu->change);
    menu->watchAdPanel = watchAdPanel(w, go, *menu);
    return go;
}

}  // namespace yb::content::menu
