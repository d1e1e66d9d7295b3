#include "content/MainMenuScene.h"

#include "content/screens/ScreenWidgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/QuickPlayMenu.h"

namespace yb::content {

using namespace widgets;

namespace {
const eng::Vec2 Centre{0.5f, 0.5f};
const eng::Vec4 Night{0.05f, 0.06f, 0.09f, 1.0f};
const eng::Vec4 Brick{0.78f, 0.27f, 0.16f, 1.0f};
}  // namespace

void buildMainMenuScene(eng::World& world) {
    eng::GameObject* canvas = world.createObject("MainMenu");
    canvas->addComponent<eng::RectTransform>();
    canvas->addComponent<eng::Canvas>();
    image(*fill(world, "Backdrop", canvas), Night)->raycastTarget = false;
    label(*rect(world, "Title", canvas, Centre, {0, 220}, {1000, 130}), "YARD BRAWLER", 96, Brick)->fontStyle =
        eng::FontStyle::Bold;

    auto* panelRect = rect(world, "PlayPanel", canvas, Centre, {0, -40}, {720, 330});
    image(*panelRect, PanelBlue, "Panel");
    eng::GameObject* panel = &panelRect->gameObject();
    auto* menu = panel->addComponent<QuickPlayMenu>();
    menu->selectionLabel = label(*rect(world, "Selection", panel, Centre, {0, 100}, {520, 56}), "", 36, Gold);
    menu->progressLabel = label(*rect(world, "Progress", panel, Centre, {0, 55}, {520, 32}), "", 22);
    actionButton(world, "Previous", panel, Centre, {-250, 100}, {80, 64}, "<", ButtonGrey, *menu, "MenuClicks", "Previous");
    actionButton(world, "Next", panel, Centre, {250, 100}, {80, 64}, ">", ButtonGrey, *menu, "MenuClicks", "Next");
    actionButton(world, "Play", panel, Centre, {0, -30}, {320, 80}, "PLAY", ButtonGreen, *menu, "MenuClicks", "Play");
    actionButton(world, "Quit", panel, Centre, {0, -125}, {240, 56}, "QUIT", ButtonRed, *menu, "MenuClicks", "Quit");
}

}  // namespace yb::content
