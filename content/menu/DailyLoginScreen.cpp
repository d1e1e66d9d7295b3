// Screen 9, the daily spin: the prize wheel with its slices, the pointer, the spin and buy-spin
// buttons, the spins at hand and the prize panel.
#include <cmath>

#include "content/menu/MenuScreens.h"
#include "content/menu/MenuWidgets.h"
#include "content/retention/RetentionContent.h"
#include "content/retention/RetentionData.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/retention/DailyBonusController.h"
#include "game/retention/DailyLoginUIController.h"
#include "game/ui/UIScreensHandler.h"

namespace yb::content::menu {

namespace {

constexpr float WheelSize = 440.0f;   // canvas units across
constexpr float LabelRadius = 150.0f;  // from the wheel's centre to a slice's label
const eng::Vec2 WheelAt{-230.0f, -50.0f};
const eng::Vec4 SliceColours[] = {{0.86f, 0.24f, 0.18f, 1}, {0.98f, 0.74f, 0.2f, 1}, {0.2f, 0.5f, 0.86f, 1},
                                  {0.24f, 0.66f, 0.34f, 1}};

// Each sound gets an audio source on an object of its own, so the tick and the end sound do not
// share one source. The clip is looked up here, while the screen is being built.
eng::AudioSource* sound(eng::World& w, eng::GameObject* parent, const char* name, const char* clip) {
    auto* s = w.createObject(name, parent)->addComponent<eng::AudioSource>();
    s->clip = eng::AudioSystem::of(w).clip(clip);
    return s;
}

// Slice i is centred i slices round from the top; its label turns with it.
void slices(eng::World& w, eng::GameObject* arrow, const std::vector<WheelSlice>& wheel) {
    // The max keeps an empty wheel from dividing by zero; the loop then does nothing. Eight slices
    // give a step of 45 degrees.
    const float step = 360.0f / static_cast<float>(std::max<size_t>(1, wheel.size()));
    for (size_t i = 0; i < wheel.size(); ++i) {
        // The slot is as large as the wheel and centred on it, so turning the slot carries its
        // label round the wheel's centre at LabelRadius.
        eng::GameObject* slot = &box(w, "Slot " + std::to_string(i), arrow, {0, 0}, {WheelSize, WheelSize})->gameObject();
        slot->transform().setLocalEulerAngles({0.0f, 0.0f, step * static_cast<float>(i)});
        // The four colours repeat, so slice 4 has the colour of slice 0 again.
        eng::Image* wedge = picture(w, "Slice", slot, {0, 0}, {WheelSize, WheelSize}, "Disc", SliceColours[i % 4]);
        wedge->type = eng::ImageType::Filled;
        wedge->fillMethod = eng::FillMethod::Radial360;
        wedge->fillOrigin = 2;  // from the top
        wedge->fillClockwise = true;
        wedge->setFillAmount(1.0f / static_cast<float>(wheel.size()));
        // The fill starts at the top and runs clockwise, which would leave the wedge to one side
        // of its label. Turning it back by half a step centres it: with eight slices it covers
        // 22.5 degrees on either side of the label instead of 45 on one.
        wedge->gameObject().transform().setLocalEulerAngles({0.0f, 0.0f, step * 0.5f});
        // Every fourth slice, starting from the second, has the bright yellow colour, and its
        // label is darkened to stay readable on it.
        text(w, "Label", slot, {0.0f, LabelRadius}, {130.0f, 40.0f}, wheel[i].label, 16, i % 4 == 1 ? widgets::Ink * eng::Vec4(0.1f, 0.1f, 0.1f, 1) : widgets::Ink)
            ->fontStyle = eng::FontStyle::Bold;
    }
}

}  // namespace

// Builds the wheel on the left, the spin controls on the right and the prize panel last, over
// both. The UI controller comes first because the wheel and the buttons are tied to it.
eng::GameObject* buildDailyLoginScreen(MenuContext& ctx) {
    eng::World& w = ctx.world;
    RetentionContent::registerAll(w);
    eng::GameObject* go = screen(ctx, "DailyLogin", "DAILY SPIN");
    auto* ui = go->addComponent<DailyLoginUIController>();

    eng::GameObject* wheelGo = &box(w, "Wheel", go, WheelAt, {WheelSize, WheelSize})->gameObject();
    picture(w, "Rim", wheelGo, {0, 0}, {WheelSize + 24.0f, WheelSize + 24.0f}, "Disc", widgets::Gold);
    auto* wheel = wheelGo->addComponent<DailyBonusController>();
    // This object holds the slices and is what the wheel controller gets as its Arrow. The rim,
    // hub and pointer are its siblings, so turning it moves the slices and leaves them still.
    eng::GameObject* arrow = &box(w, "Arrow", wheelGo, {0, 0}, {WheelSize, WheelSize})->gameObject();
    const std::vector<WheelSlice> content = RetentionData::wheel(w);
    // The prizes go in by the same order as the slices drawn below, so prize i and slot i are the
    // same slice. Sorting or filtering one list alone would show a different prize from the one
    // given.
    for (const WheelSlice& s : content) wheel->BonusItems.push_back(s.item);
    slices(w, arrow, content);
    wheel->Arrow = arrow;
    // The wheel's children are made from back to front: rim, slices, then hub and star on top.
    picture(w, "Hub", wheelGo, {0, 0}, {90.0f, 90.0f}, "Disc", CardDark);
    picture(w, "HubStar", wheelGo, {0, 0}, {60.0f, 60.0f}, "Star");
    // A plain square turned by 45 degrees makes a diamond. Its centre is at 220 + 6 = 226, just
    // past the edge of the slices, so its lower corner reaches into the slice at the top.
    eng::Image* pointer = picture(w, "Pointer", wheelGo, {0.0f, WheelSize * 0.5f + 6.0f}, {44.0f, 44.0f}, "Plain", widgets::Ink);
    pointer->gameObject().transform().setLocalEulerAngles({0.0f, 0.0f, 45.0f});
    wheel->SpineSound = sound(w, wheelGo, "TickSound", RetentionContent::TickClip);
    wheel->ChoiceEndedSound = sound(w, wheelGo, "EndSound", RetentionContent::StopClip);
    // The two controllers refer to each other, so both links have to be set.
    wheel->spinScreen = ui;
    ui->refBonus = wheel;

    eng::GameObject* side = &panel(w, "Side", go, {300.0f, -50.0f}, {460.0f, 440.0f})->gameObject();
    picture(w, "SpinIcon", side, {-70.0f, 140.0f}, {90.0f, 90.0f}, "SpinWheel");
    ui->spinsCountText = text(w, "SpinsCount", side, {60.0f, 140.0f}, {160.0f, 70.0f}, "X 0", 48, widgets::Gold);
    ui->freeSpinStatus = text(w, "FreeSpinStatus", side, {0.0f, 70.0f}, {420.0f, 60.0f}, "", 26, Muted);
    // Spin, buy and back all call ButtonPressed and differ only in the word they pass, so these
    // words must match what the controller compares against.
    ui->playBtn = actionButton(w, side, {0.0f, -10.0f}, {320.0f, 80.0f}, "SPIN", widgets::ButtonGreen, *ui, "ButtonPressed", "Play");
    ui->buyspinBtn = actionButton(w, side, {0.0f, -110.0f}, {320.0f, 70.0f}, "BUY SPIN  3 GOLDS", ButtonBlue, *ui,
                                  "ButtonPressed", "buySpin");
    actionButton(w, side, {0.0f, -185.0f}, {200.0f, 54.0f}, "BACK", widgets::ButtonGrey, *ui, "ButtonPressed", "Exit");

    eng::GameObject* prize = &panel(w, "RewardPanel", go, {0.0f, -40.0f}, {620.0f, 300.0f}, CardDark)->gameObject();
    picture(w, "PrizeIcon", prize, {0.0f, 70.0f}, {100.0f, 100.0f}, "GiftPrize");
    ui->rewardText = text(w, "RewardText", prize, {0.0f, -10.0f}, {580.0f, 60.0f}, "", 34, widgets::Gold);
    callButton(w, prize, "RewardOK", {0.0f, -95.0f}, {200.0f, 64.0f}, "OK", widgets::ButtonGreen, *ui, "rewardOK");
    ui->rewardPanel = prize;
    // Hidden only after its contents are built and the controller has its pointer, so the panel is
    // ready to be shown when a prize is won.
    prize->setActive(false);
    return go;
}

}  // namespace yb::content::menu
