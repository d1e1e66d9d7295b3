/*
 * Assembles the fight's interface on one canvas. The shared pop-ups and sounds are registered
 * first, then the root gets its UIManager, because the screen builders list themselves with it as
 * they run. The HUD, the screens and the fader follow as children in drawing order, and the caller
 * gets the manager back.
 */
#include "content/screens/FightUI.h"

#include "content/economy/ConsumablesHud.h"
#include "content/screens/ScreenWidgets.h"
#include "content/waves/WaveSystems.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/fighting/screens/UIFader.h"
#include "game/fighting/screens/UIManager.h"

namespace yb::content {

namespace {
constexpr int FightCanvasOrder = 10;  // above the 3D view, below nothing else of the fight

void buildFader(eng::World& world, eng::GameObject& canvas, UIManager& ui) {
    auto* r = widgets::fill(world, "Fader", &canvas);
    auto* img = widgets::image(*r, eng::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    // The fader spans the whole canvas, so it must let touches through to the buttons beneath. It
    // also starts disabled, or its opaque black would hide the fight.
    img->raycastTarget = false;
    img->setEnabled(false);
    auto* fader = r->gameObject().addComponent<UIFader>();
    fader->img = img;
    ui.UI_fader = fader;
}
}  // namespace

UIManager& buildFightUI(eng::World& world) {
    registerFightUIResources(world);
    eng::GameObject* canvas = world.createObject("UI");
    canvas->addComponent<eng::RectTransform>()->stretchToFill();
    canvas->addComponent<eng::Canvas>()->sortingOrder = FightCanvasOrder;
    auto* ui = canvas->addComponent<UIManager>();
    buildHud(world, *canvas);
    buildConsumablesHud(world, *canvas);
    buildHandPointer(world, *canvas);
    buildTouchControls(world, *canvas, *ui);
    buildLoadingScreen(world, *canvas, *ui);
    buildCounterPanel(world, *canvas, *ui);
    buildGameOverScreen(world, *canvas, *ui);
    buildLevelCompleteScreen(world, *canvas, *ui);
    buildPauseScreen(world, *canvas, *ui);
    // Last, so every show's fade covers the screens too.
    buildFader(world, *canvas, *ui);
    return *ui;
}

}  // namespace yb::content
