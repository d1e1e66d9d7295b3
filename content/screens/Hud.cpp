// The HUD that stays up through the fight (both health bars, the clock, the pause button, the
// fighter's portrait) and the on-screen controls for touch play.
#include "content/screens/FightUI.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/fighting/effects/DamageFlash.h"
#include "game/fighting/screens/HUDPlayerPortrait.h"
#include "game/fighting/screens/HealthBar.h"
#include "game/fighting/input/INPUTACTION.h"
#include "game/fighting/input/UIButton.h"
#include "game/fighting/input/UIJoystick.h"
#include "game/fighting/screens/UIManager.h"
#include "game/level/LevelClockDisplay.h"
#include "game/level/PauseButton.h"

namespace yb::content {

using namespace widgets;

namespace {
// Anchors are fractions of the parent, with y running upwards. Offsets from a right or top anchor
// are therefore negative to move inwards.
const eng::Vec2 TopLeft{0.0f, 1.0f};
const eng::Vec2 TopCentre{0.5f, 1.0f};
const eng::Vec2 TopRight{1.0f, 1.0f};
const eng::Vec2 BottomLeft{0.0f, 0.0f};
const eng::Vec2 BottomRight{1.0f, 0.0f};
const eng::Vec4 PlayerGreen{0.2f, 0.85f, 0.3f, 1.0f};
const eng::Vec4 EnemyRed{0.92f, 0.22f, 0.18f, 1.0f};
const eng::Vec4 BarBack{0.1f, 0.1f, 0.12f, 0.85f};
const eng::Vec4 ControlTint{1.0f, 1.0f, 1.0f, 0.28f};
const eng::Vec2 BarSize{400, 26};

// A health bar: the name above a slider the player cannot drag, filled from the left (the
// player's) or from the right (the enemy's).
void buildHealthBar(eng::World& world, eng::GameObject* hud, bool isPlayer) {
    const eng::Vec2 anchor = isPlayer ? TopLeft : TopRight;
    // The player's bar spans 120 to 520 from the left edge, which clears the portrait ending at
    // 104. The enemy's has no portrait beside it and spans 40 to 440 from the right edge.
    const float x = isPlayer ? 320.0f : -240.0f;
    auto* root = rect(world, isPlayer ? "PlayerHealth" : "EnemyHealth", hud, anchor, {x, -60}, {BarSize.x, 70});
    auto* bar = root->gameObject().addComponent<HealthBar>();
    bar->isPlayer = isPlayer;
    const eng::TextAnchor side = isPlayer ? eng::TextAnchor::MiddleLeft : eng::TextAnchor::MiddleRight;
    bar->nameField = label(*rect(world, "Name", &root->gameObject(), {0.5f, 1.0f}, {0, -14}, {BarSize.x, 28}), "", 22, Ink, side);
    auto* track = rect(world, "Bar", &root->gameObject(), {0.5f, 0.0f}, {0, 20}, BarSize);
    image(*track, BarBack)->raycastTarget = false;
    auto* slider = track->gameObject().addComponent<eng::Slider>();
    slider->interactable = false;
    // A slider that is not interactable is drawn in its disabled colour. Making that equal to the
    // normal one keeps the bar from looking greyed out.
    slider->colors.disabled = slider->colors.normal;
    slider->direction = isPlayer ? eng::SliderDirection::LeftToRight : eng::SliderDirection::RightToLeft;
    auto* fillRect = fill(world, "Fill", &track->gameObject());
    image(*fillRect, isPlayer ? PlayerGreen : EnemyRed)->raycastTarget = false;
    slider->fillRect = fillRect;
    // The bar starts full, and setting it this way does not raise the slider's change event.
    slider->setValueWithoutNotify(1.0f);
    bar->HpSlider = slider;
}

// Places a round button by its centre, measured from the bottom right corner, so both offsets move
// it inwards and up. The caption doubles as the object's name. The button is returned so that a
// caller can adjust it further, as BLOCK does.
UIButton& fightButton(eng::World& world, eng::GameObject* screen, const char* caption, eng::Vec2 pos, float size,
                      INPUTACTION action) {
    auto* r = rect(world, caption, screen, BottomRight, pos, {size, size});
    image(*r, ControlTint, "Circle");
    label(*fill(world, "Caption", &r->gameObject()), caption, 22, Ink)->fontStyle = eng::FontStyle::Bold;
    auto* b = r->gameObject().addComponent<UIButton>();
    b->actionDown = action;
    return *b;
}
void buildClock(eng::World& world, eng::GameObject* hud) {
    auto* box = rect(world, "Clock", hud, TopCentre, {0, -42}, {170, 56});
    image(*box, Shade, "Panel")->raycastTarget = false;
    auto* text = fill(world, "Time", &box->gameObject());
    // The time written here is just the starting text; the display component is given the label to
    // update.
    auto* t = label(*text, "05 : 00", 34, Ink);
    t->fontStyle = eng::FontStyle::Bold;
    text->gameObject().addComponent<LevelClockDisplay>()->label = t;
}

void buildPauseButton(eng::World& world, eng::GameObject* hud) {
    // The PauseButton component lives on the HUD object, and the visible button reaches its Pause
    // method by name.
    auto* pause = hud->addComponent<PauseButton>();
    auto* b = button(world, "Pause", hud, TopCentre, {130, -42}, {64, 56}, "II", ButtonGrey);
    b->onClick.addCall(*pause, "Pause");
}

// Under the bars and the clock, over the arena.
void buildDamageFlash(eng::World& world, eng::GameObject* hud) {
    auto* r = fill(world, "DamageFlash", hud);
    // Red with zero alpha, so nothing shows until the DamageFlash component raises it. Since it
    // covers the whole HUD, it must not catch touches either.
    auto* img = image(*r, eng::Vec4(0.85f, 0.05f, 0.02f, 0.0f));
    img->raycastTarget = false;
    r->gameObject().addComponent<DamageFlash>()->image = img;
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

// Children are drawn in the order they are made, so the flash has to stay first. Unlike the touch
// controls, the HUD is not listed with the UIManager as a screen.
void buildHud(eng::World& world, eng::GameObject& parent) {
    auto* hud = fill(world, "HUD", &parent);
    eng::GameObject* root = &hud->gameObject();
    buildDamageFlash(world, root);
    buildPortrait(world, root);
    buildClock(world, root);
    buildPauseButton(world, root);
    buildHealthBar(world, root, true);
    buildHealthBar(world, root, false);
}

void buildTouchControls(eng::World& world, eng::GameObject& parent, UIManager& ui) {
    auto* screen = fill(world, "TouchScreenControls", &parent);
    // The string is the key the manager shows this screen by, so it must match what callers ask
    // for.
    ui.addScreen("TouchScreenControls", &screen->gameObject());
    eng::GameObject* root = &screen->gameObject();

    auto* stick = rect(world, "Joystick", root, BottomLeft, {180, 170}, {220, 220});
    image(*stick, ControlTint, "Circle");
    auto* knob = rect(world, "Knob", &stick->gameObject(), {0.5f, 0.5f}, {0, 0}, {96, 96});
    // The knob ignores touches so that they land on the base, which carries the joystick
    // component.
    image(*knob, eng::Vec4(1.0f, 1.0f, 1.0f, 0.55f), "Circle")->raycastTarget = false;
    auto* joystick = stick->gameObject().addComponent<UIJoystick>();
    joystick->handle = knob;
    joystick->parentRect = stick;
    // At 70 units from the middle, the 96 wide knob reaches out to 118, which is 8 beyond the rim
    // of the 220 wide base.
    joystick->radius = 70.0f;

    fightButton(world, root, "PUNCH", {-250, 110}, 120, INPUTACTION::PUNCH);
    fightButton(world, root, "KICK", {-110, 170}, 120, INPUTACTION::KICK);
    fightButton(world, root, "JUMP", {-110, 310}, 100, INPUTACTION::JUMP);
    fightButton(world, root, "POWER", {-390, 90}, 100, INPUTACTION::POWERPUNCH1);
    // BLOCK has no press action, hence NONE, and is the one button here set to update every frame.
    fightButton(world, root, "BLOCK", {-250, 260}, 100, INPUTACTION::NONE).updateEveryFrame = true;
}

}  // namespace yb::content
