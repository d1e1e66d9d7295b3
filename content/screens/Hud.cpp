// The HUD that stays up through the fight (both health bars, the clock, the pause button, the
// fighter's portrait) and the on-screen controls for touch play.
#include "content/screens/FightUI.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/fighting/HUDPlayerPortrait.h"
#include "game/fighting/UIManager.h"
#include "game/level/LevelClockDisplay.h"
#include "game/level/PauseButton.h"

namespace yb::content {

using namespace widgets;

namespace {
const eng::Vec2 TopLeft{0.0f, 1.0f};
const eng::Vec2 TopCentre{0.5f, 1.0f};
const eng::Vec2 TopRight{1.0f, 1.0f};

void buildClock(eng::World& world, eng::GameObject* hud) {
    auto* box = rect(world, "Clock", hud, TopCentre, {0, -42}, {170, 56});
    image(*box, Shade, "Panel")->raycastTarget = false;
    auto* text = fill(world, "Time", &box->gameObject());
    auto* t = label(*text, "05 : 00", 34, Ink);
    t->fontStyle = eng::FontStyle::Bold;
    text->gameObject().addComponent<LevelClockDisplay>()->label = t;
}

void buildPauseButton(eng::World& world, eng::GameObject* hud) {
    auto* pause = hud->addComponent<PauseButton>();
    auto* b = button(world, "Pause", hud, TopCentre, {130, -42}, {64, 56}, "II", ButtonGrey);
    b->onClick.addCall(*pause, "Pause");
}

void buildPortrait(eng::World& world, eng::GameObject* hud) {
    auto* frame = rect(world, "Portrait", hud, TopLeft, {58, -58}, {92, 92});
    image(*frame, Shade, "Panel")->raycastTarget = false;
    auto* picture = fill(world, "Picture", &frame->gameObject());
    auto* img = image(*picture, Ink, "PortraitBrawler");
    img->raycastTarget = false;
    picture->gameObject().addComponent<HUDPlayerPortrait>()->playerPortrait = img;
}
}  // namespace

void buildHud(eng::World& world, eng::GameObject& parent) {
    auto* hud = fill(world, "HUD", &parent);
    eng::GameObject* root = &hud->gameObject();
    buildPortrait(world, root);
    buildClock(world, root);
    buildPauseButton(world, root);
    (void)TopRight;
}

void buildTouchControls(eng::World& world, eng::GameObject& parent, UIManager& ui) {
    auto* screen = fill(world, "TouchScreenControls", &parent);
    ui.addScreen("TouchScreenControls", &screen->gameObject());
}

}  // namespace yb::content
