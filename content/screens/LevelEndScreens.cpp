// The screens that end or interrupt a level: "GameOver" with the save-me panel, "Level
// Complete" with its banner and results, and the "Pause Screen".
#include <string>

#include "content/screens/FightUI.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/fighting/screens/UIManager.h"
#include "game/level/CompleteAnimationController.h"
#include "game/level/GameOverSummary.h"
#include "game/level/GameOverUIHandler.h"
#include "game/level/LevelCompleteUIController.h"
#include "game/level/PauseUI.h"
#include "game/level/RetryUIController.h"
#include "game/level/SaveMeOffer.h"

namespace yb::content {

using namespace widgets;

namespace {
const eng::Vec2 Centre{0.5f, 0.5f};
// Shared by REPLAY and MENU on the game-over screen; the other buttons give their own sizes.
const eng::Vec2 ButtonSize{300, 64};
const eng::Vec4 BannerRed{0.72f, 0.1f, 0.1f, 0.95f};
const eng::Vec4 Sky{0.05f, 0.08f, 0.16f, 0.96f};

eng::RectTransform* panel(eng::World& world, const char* name, eng::GameObject* parent, eng::Vec2 size) {
    auto* r = rect(world, name, parent, Centre, {0, 0}, size);
    image(*r, PanelBlue, "Panel");
    return r;
}

// Builds the offer that lies over the game-over buttons. RetryUIController receives the parts it
// changes, the buttons call it by method name, and the SaveMeOffer receives the controller.
void buildSaveMePanel(eng::World& world, eng::GameObject& screen, SaveMeOffer& offer) {
    auto* box = panel(world, "SaveMe", &screen, {620, 380});
    eng::GameObject* root = &box->gameObject();
    auto* retry = root->addComponent<RetryUIController>();
    label(*rect(world, "Title", root, Centre, {0, 140}, {560, 50}), "SAVE ME!", 40, Gold)->fontStyle = eng::FontStyle::Bold;
    retry->detail = label(*rect(world, "Detail", root, Centre, {0, 85}, {580, 40}), RetryUIController::DetailText, 22);
    auto* timer = rect(world, "Timer", root, Centre, {0, 35}, {480, 18});
    image(*timer, eng::Vec4(0.15f, 0.15f, 0.2f, 1.0f));
    // The bar starts full at 1.0 and is handed to the controller, which can then run it down
    // without resizing the track behind it.
    retry->timerSprite = filledBar(*fill(world, "Fill", &timer->gameObject()), Gold, 1.0f);
    // The price is plain text here and again on the game-over screen's cash button, so a new price
    // has to be written in both places.
    auto* pay = actionButton(world, "PayCash", root, Centre, {-150, -50}, {270, 64}, "PAY 500 CASH", ButtonGreen, *retry,
                             "retryPressed");
    retry->retryBtn = &pay->gameObject();
    retry->watchVideo = actionButton(world, "WatchVideo", root, Centre, {150, -50}, {270, 64}, "WATCH VIDEO", ButtonGreen,
                                     *retry, "ContinueWithVideo");
    actionButton(world, "NoThanks", root, Centre, {0, -135}, {240, 56}, "NO THANKS", ButtonGrey, *retry, "cancel");
    // The panel stays hidden until the offer opens it. The offer keeps a pointer to the
    // controller, so it does not have to search for an inactive object.
    root->setActive(false);
    offer.panel = retry;
}

eng::RectTransform* bannerElement(eng::World& world, const char* name, eng::GameObject* parent, eng::Vec2 pos,
                                  eng::Vec2 size, const eng::Vec4& color) {
    auto* r = rect(world, name, parent, Centre, pos, size);
    image(*r, color);
    return r;
}

// Sets up the pieces of the banner in the state its animation starts from. They are made from back
// to front: sky, band, bars, badge, text, stars. A new piece belongs at the depth where it should
// be drawn.
void buildBanner(eng::World& world, eng::GameObject& screen, LevelCompleteUIController& results) {
    auto* bannerRoot = fill(world, "Banner", &screen);
    eng::GameObject* root = &bannerRoot->gameObject();
    auto* banner = root->addComponent<CompleteAnimationController>();

    auto* bg = fill(world, "Background", root);
    image(*bg, Sky)->raycastTarget = false;
    // A CanvasGroup gives the background one alpha for the object and everything under it, so it
    // can be faded as a unit. The middle band gets its own and can fade separately.
    banner->bg = bg->gameObject().addComponent<eng::CanvasGroup>();
    auto* middle = rect(world, "MiddleBand", root, Centre, {0, 0}, {1280, 300});
    image(*middle, eng::Vec4(0.0f, 0.0f, 0.0f, 0.7f))->raycastTarget = false;
    banner->middleBg = middle->gameObject().addComponent<eng::CanvasGroup>();

    // The bars start far out: at 520 and 90 high, their inner edges are 475 from the middle,
    // beyond the visible area when half the canvas height is smaller than that.
    banner->top = bannerElement(world, "TopBar", root, {0, 520}, {1280, 90}, BannerRed);
    banner->bottom = bannerElement(world, "BottomBar", root, {0, -520}, {1280, 90}, BannerRed);
    // The badge ends up at 150 above the centre, over the results panel.
    banner->badge = bannerElement(world, "Badge", root, {0, 40}, {480, 120}, eng::Vec4(0.95f, 0.72f, 0.12f, 1.0f));
    label(*fill(world, "Caption", &banner->badge->gameObject()), "LEVEL COMPLETE", 44, eng::Vec4(0.2f, 0.08f, 0.02f, 1.0f))
        ->fontStyle = eng::FontStyle::Bold;
    // Starts at zero size and inactive, so that the badge can grow into view. The caption is its
    // child and scales with it.
    banner->badge->transform().setLocalScale(eng::Vec3(0.0f));
    banner->badge->gameObject().setActive(false);
    banner->textDesc = rect(world, "Desc", root, Centre, {0, -100}, {900, 44});
    label(*banner->textDesc, "The yard is yours!", 30);
    banner->textDesc->gameObject().setActive(false);
    for (int i = 0; i < CompleteAnimationController::StarCount; ++i) {
        // The stars stand 120 apart: i = 0, 1 and 2 give x -120, 0 and 120. The row is centred for
        // three, so another StarCount needs a new starting offset.
        auto* star = rect(world, "Star", root, Centre, {-120.0f + 120.0f * static_cast<float>(i), 265}, {90, 90});
        image(*star, Gold, "Star");
        // Three times the final size, ready to shrink into place. The star is made inactive as
        // well, or it would be seen oversized before its turn.
        star->transform().setLocalScale(eng::Vec3(3.0f));
        star->gameObject().setActive(false);
        banner->stars[static_cast<size_t>(i)] = star;
    }
    banner->completeClips = {"BannerWhoosh", "BadgeThump"};
    // The banner is given the object that holds the results controller, which links the end of the
    // animation to the results.
    banner->callBackRoot = &results.gameObject();
}

// Adds one caption and amount, and stores the amount's label through the reference, so the
// caller's controller field points at it. The caption ends at x 40 and the amount starts at 60, so
// long captions have little room to grow.
void resultRow(eng::World& world, eng::GameObject* root, const char* caption, float y, eng::Ref<eng::Text>& value) {
    label(*rect(world, "Caption", root, Centre, {-110, y}, {300, 40}), caption, 26, Ink, eng::TextAnchor::MiddleLeft);
    value = label(*rect(world, "Value", root, Centre, {150, y}, {180, 40}), "0", 28, Gold, eng::TextAnchor::MiddleRight);
}

void buildResults(eng::World& world, eng::GameObject& screen, LevelCompleteUIController& c) {
    // Below the badge, which stays up at the top once the banner has played.
    auto* box = rect(world, "Results", &screen, Centre, {0, -140}, {640, 400});
    image(*box, PanelBlue, "Panel");
    eng::GameObject* root = &box->gameObject();
    // Every amount the level pays, and below them what the wallet gains in all.
    resultRow(world, root, "Level reward", 168, c.enemiesPointLbl);
    resultRow(world, root, "Pick-ups", 133, c.headShotLbl);
    resultRow(world, root, "Health bonus", 98, c.healthlbl);
    resultRow(world, root, "Level bonus", 63, c.levelBonusLbl);
    image(*rect(world, "Rule", root, Centre, {20, 38}, {480, 2}), Gold)->raycastTarget = false;
    resultRow(world, root, "Total cash", 12, c.totalPointLbl);
    actionButton(world, "Next", root, Centre, {0, -75}, {360, 64}, "NEXT LEVEL", ButtonGreen, c, "Next");
    // REPLAY and MENU share one method and differ by the string they pass, so the strings must
    // match what UIClicks compares against.
    actionButton(world, "Replay", root, Centre, {-125, -152}, {230, 56}, "REPLAY", ButtonGrey, c, "UIClicks", "Replay");
    actionButton(world, "Menu", root, Centre, {125, -152}, {230, 56}, "MENU", ButtonGrey, c, "UIClicks", "Menu");
    root->setActive(false);
    c.completeRoot = root;
    // Both fields point at the same box, so hiding either one hides the amounts and the buttons
    // together.
    c.bottomBtns = root;
}

void buildSensitivitySlider(eng::World& world, eng::GameObject* root, PauseUI& pause) {
    label(*rect(world, "SensitivityCaption", root, Centre, {0, 60}, {500, 36}), "Touch sensitivity", 24);
    auto* track = rect(world, "Sensitivity", root, Centre, {0, 15}, {420, 24});
    image(*track, eng::Vec4(0.2f, 0.22f, 0.3f, 1.0f));
    auto* slider = track->gameObject().addComponent<eng::Slider>();
    auto* fillRect = fill(world, "Fill", &track->gameObject());
    // The fill ignores touches, so a press on the filled part reaches the track with the slider on
    // it.
    image(*fillRect, Gold)->raycastTarget = false;
    // Anchored at the left end of the track as a starting place; the slider moves it along once it
    // is set as handleRect.
    auto* handle = rect(world, "Handle", &track->gameObject(), {0.0f, 0.5f}, {0, 0}, {34, 44});
    image(*handle, Ink, "Knob");
    slider->fillRect = fillRect;
    slider->handleRect = handle;
    slider->onValueChanged.addCall(pause, "sensitivityChanged");
    // No starting value is set here. PauseUI gets the slider itself, and changes come back to it
    // through sensitivityChanged.
    pause.sensitivity = slider;
}
}  // namespace

// Three components share the screen's root. The handler takes the video, replay and menu buttons,
// the summary owns the title and the line below it, and the offer opens the save-me panel for the
// cash button and holds the handler.
void buildGameOverScreen(eng::World& world, eng::GameObject& parent, UIManager& ui) {
    auto* screen = fill(world, "GameOver", &parent);
    image(*screen, Shade);
    ui.addScreen("GameOver", &screen->gameObject());
    eng::GameObject* root = &screen->gameObject();
    auto* handler = root->addComponent<GameOverUIHandler>();
    auto* summary = root->addComponent<GameOverSummary>();
    // Below the HUD's top rows, which stay up behind the screen.
    summary->title = label(*rect(world, "Title", root, Centre, {0, 140}, {900, 90}), GameOverSummary::KnockedOutTitle, 72, ButtonRed);
    summary->title->fontStyle = eng::FontStyle::Bold;
    summary->line = label(*rect(world, "Line", root, Centre, {0, 75}, {1000, 40}), "", 26);
    auto* offer = root->addComponent<SaveMeOffer>();
    offer->gameOver = handler;
    actionButton(world, "Video", root, Centre, {-185, -15}, {350, 70}, "CONTINUE: VIDEO", ButtonGreen, *handler, "WatchVideo");
    actionButton(world, "Cash", root, Centre, {185, -15}, {350, 70}, "CONTINUE: 500 CASH", ButtonGreen, *offer, "OpenSaveMe");
    actionButton(world, "Replay", root, Centre, {-170, -115}, ButtonSize, "REPLAY", ButtonGrey, *handler, "UIClicks", "Replay");
    actionButton(world, "Menu", root, Centre, {170, -115}, ButtonSize, "MENU", ButtonGrey, *handler, "UIClicks", "Menu");
    // Built last so that the panel is drawn over the buttons of this screen.
    buildSaveMePanel(world, *root, *offer);
}

void buildLevelCompleteScreen(eng::World& world, eng::GameObject& parent, UIManager& ui) {
    auto* screen = fill(world, "Level Complete", &parent);
    ui.addScreen("Level Complete", &screen->gameObject());
    eng::GameObject* root = &screen->gameObject();
    // The controller has to exist before the banner and the results, since both are wired to it.
    // The banner comes first, so the results are drawn over its sky.
    auto* controller = root->addComponent<LevelCompleteUIController>();
    buildBanner(world, *root, *controller);
    buildResults(world, *root, *controller);
    auto* success = rect(world, "Success", root, Centre, {0, 280}, {900, 50});
    label(*success, "SUCCESS!", 40, Gold);
    controller->successFullText = &success->gameObject();
}

void buildPauseScreen(eng::World& world, eng::GameObject& parent, UIManager& ui) {
    auto* screen = fill(world, "Pause Screen", &parent);
    image(*screen, Shade);
    ui.addScreen("Pause Screen", &screen->gameObject());
    auto* box = panel(world, "Box", &screen->gameObject(), {560, 440});
    eng::GameObject* root = &box->gameObject();
    // PauseUI sits on the whole screen and not on the box, while the box's slider and buttons call
    // into it.
    auto* pause = screen->gameObject().addComponent<PauseUI>();
    label(*rect(world, "Title", root, Centre, {0, 165}, {500, 60}), "PAUSED", 52, Gold)->fontStyle = eng::FontStyle::Bold;
    buildSensitivitySlider(world, root, *pause);
    actionButton(world, "Resume", root, Centre, {0, -60}, {360, 64}, "RESUME", ButtonGreen, *pause, "Resume");
    actionButton(world, "Replay", root, Centre, {-100, -145}, {180, 56}, "REPLAY", ButtonGrey, *pause, "UIClicks", "Replay");
    actionButton(world, "Menu", root, Centre, {100, -145}, {180, 56}, "MENU", ButtonGrey, *pause, "UIClicks", "Menu");
}

}  // namespace yb::content
