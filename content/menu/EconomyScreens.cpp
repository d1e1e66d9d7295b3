// The economy's screens in their menu slots: the store (6), the character selection (8) and
// the weapons (13). Each sits under the top bar; the character screen keeps its middle clear
// so its turning figure shows, and leads to the weapons screen.
#include "content/economy/CharacterScreen.h"
#include "content/economy/StoreScreen.h"
#include "content/economy/WeaponsScreen.h"
#include "content/menu/MenuScreens.h"
#include "content/menu/MenuWidgets.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/LoadingGamePlay.h"
#include "game/ui/StoreUIController.h"
#include "game/ui/ZrCharacterSelectionUI.h"

namespace yb::content::menu {

namespace {
// A slot's root filling the canvas, and the area under the top bar the economy builders fill.
eng::GameObject* area(MenuContext& ctx, const char* name, bool backdrop) {
    eng::RectTransform* root = widgets::fill(ctx.world, name, ctx.screens);
    if (backdrop) widgets::image(*root, Backdrop, "Backdrop")->raycastTarget = true;
    eng::RectTransform* below = widgets::fill(ctx.world, "Area", &root->gameObject());
    below->sizeDelta.y = -TopBarHeight;
    below->anchoredPosition.y = -TopBarHeight / 2.0f;
    return &below->gameObject();
}
}  // namespace

eng::GameObject* buildStoreSlot(MenuContext& ctx) {
    eng::GameObject* under = area(ctx, "Store", true);
    StoreUIController& store = buildStoreScreen(ctx.world, *under, {});
    store.loadingGamePlay = ctx.loading;
    eng::GameObject* root = &under->transform().parent()->gameObject();
    store.storeRoot = root;
    return root;
}

eng::GameObject* buildCharacterSlot(MenuContext& ctx) {
    eng::GameObject* under = area(ctx, "CharacterSelection", false);
    ZrCharacterSelectionUI& screen = buildCharacterScreen(ctx.world, *under);
    screen.loadingGamePlay = ctx.loading;
    if (ctx.handler)
        numberButton(ctx.world, under, "Weapons", {-520.0f, -250.0f}, {200.0f, 60.0f}, "WEAPONS", ButtonBlue, *ctx.handler,
                     "setScreen", UIScreensHandler::Weapons);
    return &under->transform().parent()->gameObject();
}

eng::GameObject* buildWeaponsSlot(MenuContext& ctx) {
    eng::GameObject* under = area(ctx, "Weapons", true);
    buildWeaponsScreen(ctx.world, *under);
    return &under->transform().parent()->gameObject();
}

}  // namespace yb::content::menu
