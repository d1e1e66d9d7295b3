/*
 * Builds the main menu as one canvas whose screens are handled by a single UIScreensHandler.
 * Wallet, level table, ads, sound and the pop-up host are placed first, then the canvas, the
 * handler and the loading object, which the screen builders receive through a shared MenuContext.
 * The fader, the top bar and the banner strip are added once the screens exist.
 */
#include "content/MainMenuScene.h"

#include "content/DataContent.h"
#include "content/ads/AdStandIn.h"
#include "content/ads/AdsContent.h"
#include "content/menu/MenuScreens.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ZrGameDataLoaderInspector.h"
#include "game/economy/StoreManager.h"
#include "game/ui/LoadingGamePlay.h"
#include "game/ui/ScreenFader.h"
#include "game/ui/UIScreensHandler.h"

namespace yb::content {

namespace {

constexpr float FadeStepSeconds = 0.01f;  // a quick fade: a switch should not feel slow
const eng::Vec4 FadeColor{0.0f, 0.0f, 0.0f, 0.85f};

// A run that opens the menu without start-up (tests, tools) still has a wallet and a level table.
void placeLongLivedCopies(eng::World& world) {
    world.createObject("StoreManager")->addComponent<StoreManager>();
    auto* table = world.createObject("ZrGameDataLoader")->addComponent<ZrGameDataLoaderInspector>();
    fillLevelTable(world, *table);
}

ScreenFader* placeFader(eng::World& world, eng::GameObject* canvas) {
    eng::RectTransform* r = widgets::fill(world, "ScreenFader", canvas);
    // The fader covers the whole canvas, so both the image and its group are kept out of raycasts;
    // otherwise it could take the clicks meant for the buttons.
    widgets::image(*r, FadeColor, "Fader")->raycastTarget = false;
    auto* group = r->gameObject().addComponent<eng::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = true;
    auto* fader = r->gameObject().addComponent<ScreenFader>();
    fader->isForward = false;
    fader->autoHide = true;
    fader->speed = FadeStepSeconds;
    fader->cg = group;
    return fader;
}

}  // namespace

void buildMainMenuScene(eng::World& world) {
    placeLongLivedCopies(world);
    placeAdsAndSound(world);
    menu::buildPopUpHost(world);

    eng::GameObject* canvas = world.createObject("MainMenu");
    canvas->addComponent<eng::RectTransform>();
    canvas->addComponent<eng::Canvas>();
    canvas->addComponent<eng::FocusNavigator>();

    auto* handler = canvas->addComponent<UIScreensHandler>();
    auto* loading = world.createObject("LoadingGamePlay", canvas)->addComponent<LoadingGamePlay>();
    eng::RectTransform* screens = widgets::fill(world, "Screens", canvas);
    // The handler and the loading object must exist by now, since every builder gets pointers to
    // them here.
    menu::MenuContext ctx{world, &screens->gameObject(), handler, loading};
    for (menu::ScreenBuilder build : menu::screenBuilders()) {
        eng::GameObject* s = build ? build(ctx) : nullptr;
        // An empty builder still adds a null entry, so each screen keeps the position its builder
        // has in the list; leaving it out would shift every later screen. Code that walks
        // allScreens has to expect nulls.
        handler->allScreens.emplace_back(s);
    }
    handler->screenId = UIScreensHandler::MainMenu;
    handler->screenFader = placeFader(world, canvas);
    // The top bar hangs on the canvas itself and not under Screens, so it belongs to no single
    // screen.
    menu::buildTopBar(ctx, canvas);
    placeBannerStrip(world, canvas, *screens);
}

}  // namespace yb::content
