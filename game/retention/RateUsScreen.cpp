/*
 * Runs a pop-up whose panels slide from their resting places to fixed positions. Awake records the
 * resting places, enabling claims the back key and starts the slide, and disabling undoes both so
 * that the next opening starts afresh. Button calls arrive by the names bound in registerCalls and
 * mostly open links from the settings, while the "no" button and the back key share one delayed
 * close.
 */
#include "game/retention/RateUsScreen.h"

#include "engine/core/World.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/core/Constants.h"
#include "game/retention/RetentionServices.h"

namespace yb {

namespace {
const eng::Vec2 TopShown{40.0f, -160.0f};
const eng::Vec2 HotGamesShown{0.0f, -54.0f};
const eng::Vec2 BottomShown{0.0f, 29.0f};
constexpr float TopSeconds = 0.3f;
constexpr float HotGamesSeconds = 0.8f;
constexpr float BottomSeconds = 1.1f;
}  // namespace

void RateUsScreen::registerCalls() {
    bind("YesPressed", &RateUsScreen::YesPressed);
    bind("NoPressed", &RateUsScreen::NoPressed);
    bindString("ExitClicked", &RateUsScreen::ExitClicked);
    bind("MoreGamesPressed", &RateUsScreen::MoreGamesPressed);
    bind("RateUsPressed", &RateUsScreen::RateUsPressed);
    bind("Game1Pressed", &RateUsScreen::Game1Pressed);
    bind("Game2Pressed", &RateUsScreen::Game2Pressed);
    bind("Game3Pressed", &RateUsScreen::Game3Pressed);
}

void RateUsScreen::awake() {
    // Must be read before the first slide moves the panels: onDisable puts them back to these
    // values.
    if (top) defaultTopPos = top->anchoredPosition;
    if (bottom) defaultBottomPos = bottom->anchoredPosition;
    if (hotGames) defaultHotGamesPos = hotGames->anchoredPosition;
}

void RateUsScreen::onEnable() {
    RetentionServices::holdBackKey(world(), *this, true);
    playEntryAnimation();
    if (textDesc) textDesc->setActive(false);
}

void RateUsScreen::onDisable() {
    // Pairs with the hold in onEnable; without it the screen underneath would stay without its
    // back key.
    RetentionServices::holdBackKey(world(), *this, false);
    auto& tweens = eng::Tweens::of(world());
    // The slides stop before the positions are restored, or one still running could move its panel
    // again. The hotGames slide is started on its own, outside the sequence, so each panel is
    // killed by itself.
    for (eng::RectTransform* r : {top.get(), bottom.get(), hotGames.get()})
        if (r) tweens.kill(*r);
    if (top) top->anchoredPosition = defaultTopPos;
    if (bottom) bottom->anchoredPosition = defaultBottomPos;
    if (hotGames) hotGames->anchoredPosition = defaultHotGamesPos;
    if (textDesc) textDesc->setActive(false);
    if (desc) desc->text = Question;
}

void RateUsScreen::playEntryAnimation() {
    if (textDesc) textDesc->setActive(false);
    if (desc) desc->text = Question;
    // The whole animation hangs on the top panel; without it the other panels stay where they are
    // and the text stays hidden.
    if (!top) return;
    auto& tweens = eng::Tweens::of(world());
    // The callback gets its own references instead of this component, and tests them again when it
    // runs.
    eng::Ref<eng::GameObject> shownText = textDesc;
    eng::Ref<eng::RectTransform> games = hotGames;
    eng::Sequence seq = tweens.sequence();
    // The top panel arrives after 0.3 s; then the text appears and hotGames bounces in for 0.8 s,
    // while the bottom panel, next in the sequence, takes 1.1 s. The whole entry lasts about 1.4
    // s.
    seq.append(tweens.anchorPos(*top, TopShown, TopSeconds).setEase(eng::Ease::Linear).onComplete([&tweens, shownText, games] {
        if (shownText) shownText->setActive(true);
        if (games) tweens.anchorPos(*games, HotGamesShown, HotGamesSeconds).setEase(eng::Ease::OutBounce);
    }));
    if (bottom) seq.append(tweens.anchorPos(*bottom, BottomShown, BottomSeconds).setEase(eng::Ease::InOutBounce));
    seq.setLink(gameObject());
}

// The prompt keeps the back key until it is gone: a second press while it closes goes nowhere.
void RateUsScreen::update() {
    if (RetentionServices::takeBackKey(world())) NoPressed();
}

void RateUsScreen::openLink(const std::string& url) { eng::PlatformServices::of(world()).urls->open(url); }

void RateUsScreen::YesPressed() { openLink(Constants::settings(world()).RATE_US_LINK); }
void RateUsScreen::RateUsPressed() { openLink(Constants::settings(world()).RATE_US_LINK); }
void RateUsScreen::MoreGamesPressed() { openLink(Constants::settings(world()).MORE_GAMES_LINK); }
void RateUsScreen::Game1Pressed() { openLink(Constants::settings(world()).HOT_GAME_LINK1); }
void RateUsScreen::Game2Pressed() { openLink(Constants::settings(world()).HOT_GAME_LINK2); }
void RateUsScreen::Game3Pressed() { openLink(Constants::settings(world()).HOT_GAME_LINK3); }

void RateUsScreen::NoPressed() {
    // The object lives on for CloseDelaySeconds and still gets updates and clicks, so a repeated
    // "no" must not click or destroy again.
    if (closing_) return;
    closing_ = true;
    RetentionServices::playClick(world());
    world().destroy(&gameObject(), CloseDelaySeconds);
}

void RateUsScreen::ExitClicked(const std::string& action) {
    RetentionServices::playClick(world());
    const AppSettings& s = Constants::settings(world());
    // Cancel switches the screen instead of destroying this object; an action not listed here only
    // makes the click sound.
    if (action == "Cancel") RetentionServices::setScreen(world(), 0);
    else if (action == "MoreGames") openLink(s.MORE_GAMES_LINK);
    else if (action == "RateUs") openLink(s.RATE_US_LINK);
    else if (action == "Game1") openLink(s.HOT_GAME_LINK1);
    else if (action == "Game2") openLink(s.HOT_GAME_LINK2);
    else if (action == "Game3") openLink(s.HOT_GAME_LINK3);
}

}  // namespace yb
