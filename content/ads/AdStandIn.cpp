/*
 * Shows ads as overlays built from the game's own widgets. installAdStandIn hooks a presenter into
 * each local ad network, and that presenter calls showAdStandIn, which builds the overlay and
 * hands the network's callback to an AdStandIn component. The component pauses time and sound,
 * counts down in real time, and ends once, either by itself or through its button, restoring both
 * before it reports the result. The banner works apart from this: a small component follows the
 * AdMob banner state every update.
 */
#include "content/ads/AdStandIn.h"

#include <cmath>

#include "content/ads/AdsContent.h"
#include "content/menu/MenuWidgets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace yb::content {

namespace {

using namespace menu;

constexpr int StandInSortingOrder = 200;  // above every scene's canvas and the pop-ups
// Used both for the strip and for the space taken from the screens, so the two agree.
constexpr float BannerHeight = 30.0f;
const eng::Vec4 HouseRed{0.62f, 0.12f, 0.1f, 1.0f};

// The house ads: the game's own fighters and modes, picked in turn.
struct HouseAd {
    const char* headline;
    const char* line;
    const char* picture;
};
constexpr HouseAd HouseAds[] = {
    {"NEW FIGHTERS IN THE STORE", "Upgrade their health and damage with the cash you win", "FighterPortrait"},
    {"THREE MISSIONS, 66 STAGES", "Beat every wave and open the next mission", "Trophy"},
    {"SPIN THE DAILY WHEEL", "Come back every day for coins, cash and spins", "Wheel"},
};

// Shows the strip while the AdMob network shows its banner, and makes room for it above the screens.
class BannerStrip : public eng::Component {
public:
    eng::GameObject* strip = nullptr;
    eng::RectTransform* screens = nullptr;
    void update() override {
        const bool visible = eng::PlatformServices::of(world()).adMob->bannerVisible();
        // Nothing is done while the strip already matches the network, so the layout is touched
        // only when the banner appears or goes.
        if (!strip || strip->activeSelf() == visible) return;
        strip->setActive(visible);
        // A negative top offset lowers the container's upper edge by 30 units; zero gives the room
        // back.
        if (screens) screens->setOffsetMax({0.0f, visible ? -BannerHeight : 0.0f});
    }
};

}  // namespace

// Makes Close reachable by name, which is how the overlay's button calls it.
void AdStandIn::registerCalls() { bind("Close", &AdStandIn::Close); }

// Reads the format, so that must be set before this runs. The old time scale and mute state are
// saved before they are overwritten, so a game that was already paused or muted stays so
// afterwards.
void AdStandIn::start() {
    left_ = format == eng::AdFormat::Rewarded ? RewardedSeconds : InterstitialSeconds;
    eng::Time& time = world().time();
    heldTimeScale_ = time.timeScale();
    time.setTimeScale(0.0f);
    auto& audio = eng::AudioSystem::of(world());
    heldMute_ = audio.muted();
    audio.setMuted(true);
}

void AdStandIn::update() {
    if (ended_) return;
    // Unscaled time is needed here: start set the time scale to zero, and scaled time would never
    // move the count-down.
    left_ -= world().time().unscaledDeltaTime();
    // Rounds up, so 4.2 seconds left shows 5, and 0 appears only when the time is used up.
    if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(std::max(left_, 0.0f))));
    if (left_ <= 0.0f) end(eng::AdResult::Finished);
}

void AdStandIn::Close() {
    if (ended_) return;
    // Closing a rewarded ad with 3 seconds left reports Skipped.
    end(left_ <= 0.0f ? eng::AdResult::Finished : eng::AdResult::Skipped);
}

// The flag is set first, so neither the count-down nor the button can end the ad again. Time and
// sound are restored before the callback, which therefore runs with the game's own settings back
// in place.
void AdStandIn::end(eng::AdResult result) {
    ended_ = true;
    world().time().setTimeScale(heldTimeScale_);
    eng::AudioSystem::of(world()).setMuted(heldMute_);
    world().destroy(&gameObject());
    if (done) done(result);
}

void showAdStandIn(eng::World& world, eng::AdFormat format, eng::AdNetwork::Shown done) {
    static_assert(std::size(HouseAds) > 0);
    eng::GameObject* root = world.createObject("AdStandIn");
    // Keeps the overlay, and with it the pending callback, through a scene change.
    world.dontDestroyOnLoad(root);
    root->addComponent<eng::RectTransform>();
    root->addComponent<eng::Canvas>()->sortingOrder = StandInSortingOrder;
    eng::RectTransform* back = widgets::fill(world, "Backdrop", root);
    widgets::image(*back, Backdrop, "Solid");
    auto* ad = root->addComponent<AdStandIn>();
    ad->format = format;
    ad->done = std::move(done);

    // The frame number picks the ad: with three entries, frame 100 gives index 1, the missions ad.
    const HouseAd& house = HouseAds[static_cast<size_t>(world.time().frameCount()) % std::size(HouseAds)];
    panel(world, "HouseAd", root, {0.0f, 20.0f}, {980.0f, 520.0f}, Card);
    text(world, "Brand", root, {0.0f, 230.0f}, {900.0f, 60.0f}, "YARD BRAWLER", 52, Accent);
    picture(world, "Picture", root, {0.0f, 70.0f}, {220.0f, 220.0f}, house.picture);
    text(world, "Headline", root, {0.0f, -90.0f}, {900.0f, 60.0f}, house.headline, 40, widgets::Gold);
    text(world, "Line", root, {0.0f, -150.0f}, {900.0f, 40.0f}, house.line, 26, Muted);
    text(world, "AdLabel", root, {-560.0f, 320.0f}, {160.0f, 40.0f}, "AD", 28, Muted);
    ad->countdown = text(world, "Countdown", root, {520.0f, 320.0f}, {120.0f, 50.0f}, "", 36, widgets::Ink);
    const bool rewarded = format == eng::AdFormat::Rewarded;
    // Both captions lead to Close, which decides the result from the time left, not from the
    // caption.
    callButton(world, root, rewarded ? "CloseAd" : "SkipAd", {0.0f, -290.0f}, {260.0f, 64.0f},
               rewarded ? "CLOSE" : "SKIP", rewarded ? widgets::ButtonGrey : HouseRed, *ad, "Close");
}

void placeBannerStrip(eng::World& world, eng::GameObject* canvas, eng::RectTransform& screens) {
    eng::RectTransform* holderRect = widgets::fill(world, "AdBanner", canvas);
    eng::GameObject* holder = &holderRect->gameObject();
    // The component sits on the holder, not on the strip it switches off, so it does not depend on
    // an inactive object being updated.
    auto* strip = holder->addComponent<BannerStrip>();
    strip->screens = &screens;
    eng::RectTransform* r = widgets::rect(world, "Strip", holder, {0.5f, 1.0f}, {0.0f, -TopBarHeight - BannerHeight / 2},
                                          {eng::Canvas::ReferenceWidth, BannerHeight});
    // Taps on a banner are the banner's own: they never reach the menu below it.
    widgets::image(*r, HouseRed, "Solid")->raycastTarget = true;
    text(world, "Line", &r->gameObject(), {0.0f, 0.0f}, {1200.0f, BannerHeight}, "YARD BRAWLER  -  NEW FIGHTERS IN THE STORE", 18,
         widgets::Ink);
    strip->strip = &r->gameObject();
    strip->strip->setActive(false);
}

void installAdStandIn(eng::World& world) {
    auto& platform = eng::PlatformServices::of(world);
    for (eng::AdNetwork* n : {platform.adMob.get(), platform.videoNet.get(), platform.chartboost.get()}) {
        // The cast gives null for an empty slot as well as for a network of another type, and both
        // are passed over.
        auto* local = dynamic_cast<eng::LocalAdNetwork*>(n);
        if (!local) continue;
        local->presenter = [&world](const std::string&, eng::AdFormat format, eng::AdNetwork::Shown done) {
            showAdStandIn(world, format, std::move(done));
        };
    }
}

}  // namespace yb::content
