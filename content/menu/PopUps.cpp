// The pop-up host on its own canvas above every screen, its three message bars, and the pop-up
// windows it makes by name.
#include <memory>

#include "content/menu/MenuScreens.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/AnimatedText.h"
#include "game/ui/CongratsUIController.h"
#include "game/ui/NotEnoughCreditUI.h"
#include "game/ui/PopUpBaseUI.h"
#include "game/ui/UIPopUpManager.h"

namespace yb::content::menu {

namespace {

constexpr int PopUpCanvasOrder = 40;      // above the menu and the fight screens
// Bars are placed by their centre, so a 620 wide bar hung from the left edge at -900 spans -1210
// to -590, wholly outside that edge.
constexpr float OffLeft = -900.0f;        // canvas units: where sliding bars wait, off screen
constexpr float OffBelow = -300.0f;

// A bar of the given size near the top of the screen, hidden until a message comes.
eng::GameObject* messageBar(eng::World& w, eng::GameObject* host, const char* name, eng::Vec2 size, bool withCancel) {
    eng::RectTransform* r = widgets::rect(w, name, host, {0.5f, 0.5f}, {0.0f, 150.0f}, size);
    widgets::image(*r, CardDark, "Panel");
    eng::GameObject* go = &r->gameObject();
    auto* ui = go->addComponent<PopUpBaseUI>();
    // Positions are measured from the bar's centre, so the title hangs from the top edge and the
    // buttons stand on the bottom one. At height 280 top is 140: the title sits at 106, the
    // buttons at -104 reach up to -79, and the description, 170 high around 6, ends just there.
    const float top = size.y * 0.5f;
    ui->title = text(w, "Title", go, {0.0f, top - 34.0f}, {size.x - 40.0f, 44.0f}, "", 30, widgets::Gold);
    ui->description = text(w, "Description", go, {0.0f, withCancel ? 6.0f : -6.0f}, {size.x - 40.0f, size.y - 110.0f}, "", 24);
    // Message length is not known here, so the text is sized to fit its box instead of running
    // over the buttons.
    ui->description->bestFit = true;
    const float buttonsY = -top + 36.0f;
    // OK and CANCEL call the same ButtonAction and differ only in the argument. Without a cancel
    // button OK moves to the middle, and cancelBtn is not set here.
    ui->okBtn = &actionButton(w, go, {withCancel ? -110.0f : 0.0f, buttonsY}, {180.0f, 50.0f}, "OK", widgets::ButtonGreen, *ui,
                              "ButtonAction", "Ok")->gameObject();
    if (withCancel)
        ui->cancelBtn = &actionButton(w, go, {110.0f, buttonsY}, {180.0f, 50.0f}, "CANCEL", widgets::ButtonGrey, *ui,
                                      "ButtonAction", "Cancel")->gameObject();
    go->setActive(false);
    return go;
}

// The button bar a window slides up from below: its slide target is the height of its lower edge,
// so the buttons stay whole above the window's edge and the banner strip.
eng::RectTransform* bottomBar(eng::World& w, eng::GameObject* parent) {
    eng::RectTransform* bar = widgets::rect(w, "BottomBar", parent, {0.5f, 0.0f}, {0.0f, OffBelow}, {620.0f, 90.0f});
    // With the pivot on the lower edge, y is the height of that edge above the bottom of the
    // screen. At the waiting height of -300 the 90 high bar spans -300 to -210, out of sight.
    bar->pivot = {0.5f, 0.0f};
    return bar;
}

// Runs on the bare root object of a new toast; the rect is added first because the panel and the
// text that fills it are laid out against it.
void buildToast(eng::GameObject& root) {
    eng::World& w = root.world();
    auto* r = root.addComponent<eng::RectTransform>();
    r->sizeDelta = {560.0f, 50.0f};
    // A toast only informs, so its panel lets presses through to whatever lies under it.
    widgets::image(*r, widgets::Shade, "Panel")->raycastTarget = false;
    auto* toast = root.addComponent<AnimatedText>();
    toast->desc = widgets::label(*widgets::fill(w, "Desc", &root), "", 28, widgets::Gold);
}

// The shade stays on the root while both bars hang under an inner rect of their own, so the
// controller can handle the moving content apart from the background. Each bar is built at its
// waiting place off screen and handed to the controller, as are the texts; the "0" stands until a
// reward is filled in.
void buildRewardWindow(eng::GameObject& root) {
    eng::World& w = root.world();
    widgets::image(*root.addComponent<eng::RectTransform>(), widgets::Shade, "Shade");
    auto* ui = root.addComponent<CongratsUIController>();
    eng::RectTransform* inner = widgets::fill(w, "Root", &root);
    ui->root = inner;
    eng::GameObject* in = &inner->gameObject();
    eng::RectTransform* bar = box(w, "CongratsBar", in, {OffLeft, 60.0f}, {620.0f, 240.0f});
    widgets::image(*bar, Card, "Panel");
    ui->congratsBar = bar;
    ui->title = text(w, "Title", &bar->gameObject(), {0.0f, 80.0f}, {560.0f, 50.0f}, "CONGRATULATIONS!", 36, widgets::Gold);
    ui->desc = text(w, "Desc", &bar->gameObject(), {0.0f, 30.0f}, {560.0f, 40.0f}, "You got", 26, Muted);
    picture(w, "RewardIcon", &bar->gameObject(), {-70.0f, -45.0f}, {64.0f, 64.0f}, "Cash");
    ui->reward = text(w, "Reward", &bar->gameObject(), {40.0f, -45.0f}, {200.0f, 64.0f}, "0", 48, widgets::Gold,
                      eng::TextAnchor::MiddleLeft);
    eng::RectTransform* bottom = bottomBar(w, in);
    ui->bottomBar = bottom;
    callButton(w, &bottom->gameObject(), "OK", {0.0f, 0.0f}, {240.0f, 70.0f}, "OK", widgets::ButtonGreen, *ui, "OK");
}

// Unlike the reward window, both bars hang directly from the root, and the message bar is anchored
// to the left edge instead of the centre, so its slide target is measured from that edge.
void buildNotEnoughCashWindow(eng::GameObject& root) {
    eng::World& w = root.world();
    widgets::image(*root.addComponent<eng::RectTransform>(), widgets::Shade, "Shade");
    auto* ui = root.addComponent<NotEnoughCreditUI>();
    eng::RectTransform* left = widgets::rect(w, "LeftBar", &root, {0.0f, 0.5f}, {OffLeft, 60.0f}, {620.0f, 220.0f});
    widgets::image(*left, Card, "Panel");
    ui->leftBar = left;
    ui->desc = text(w, "Desc", &left->gameObject(), {0.0f, 40.0f}, {560.0f, 60.0f}, "Not enough cash!", 34, widgets::Gold);
    text(w, "Offer", &left->gameObject(), {0.0f, -30.0f}, {560.0f, 60.0f}, "Watch a video for 100 cash.", 26, Muted);
    eng::RectTransform* bottom = bottomBar(w, &root);
    ui->bottomBar = bottom;
    // Within the 620 wide bar this button spans -220 to 60 and the cross 135 to 205, which leaves
    // 75 units between them.
    eng::Button* video = callButton(w, &bottom->gameObject(), "WatchVideo", {-80.0f, 0.0f}, {280.0f, 70.0f}, "WATCH VIDEO",
                                    widgets::ButtonGreen, *ui, "WatchVideo");
    // The controller takes the rects of the two buttons, not their objects, so they are looked up
    // here once the buttons exist.
    ui->videoBtn = video->gameObject().getComponent<eng::RectTransform>();
    eng::Button* cross = callButton(w, &bottom->gameObject(), "Close", {170.0f, 0.0f}, {70.0f, 70.0f}, "X", widgets::ButtonRed,
                                    *ui, "Cancel");
    ui->crossBtn = cross->gameObject().getComponent<eng::RectTransform>();
    // The window opens with the video offer alone. The cross is already bound to Cancel, so it
    // works as soon as the object is made active.
    cross->gameObject().setActive(false);
}

}  // namespace

// Hands over the build functions without running them; each one runs on a new root when its
// template is instantiated. The names come from UIPopUpManager, so the side that asks and the side
// that registers cannot drift apart. Call this before any of these pop-ups is asked for.
void registerPopUpTemplates(eng::World& world) {
    auto& resources = world.resources();
    resources.registerTemplate(UIPopUpManager::ToastTemplate, buildToast);
    resources.registerTemplate(UIPopUpManager::RewardTemplate, buildRewardWindow);
    resources.registerTemplate(UIPopUpManager::NotEnoughCashTemplate, buildNotEnoughCashWindow);
}

// The message bars are built once and stay under the host, to be shown and hidden again, while the
// toast and the windows are made from templates. The rect and the canvas are added before the
// bars, which are placed against them.
void buildPopUpHost(eng::World& world) {
    eng::GameObject* host = world.createObject("PopUpHost");
    host->addComponent<eng::RectTransform>();
    host->addComponent<eng::Canvas>()->sortingOrder = PopUpCanvasOrder;
    auto* manager = host->addComponent<UIPopUpManager>();
    // Just the small bar goes without CANCEL, so a question that needs a refusal has to use the
    // medium or the large one.
    manager->smallPopUpBar = messageBar(world, host, "SmallPopUp", {560.0f, 200.0f}, false);
    manager->mediumPopUpBar = messageBar(world, host, "MediumPopUp", {720.0f, 280.0f}, true);
    manager->largePopUpBar = messageBar(world, host, "LargePopUp", {900.0f, 420.0f}, true);
}

}  // namespace yb::content::menu
