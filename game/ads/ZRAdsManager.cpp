/*
 * Chooses among VideoNet, AdMob and Chartboost for interstitials and rewarded videos, and passes
 * banner calls to the AdMob handler. Interstitials go to the first network that is ready, with
 * LastWatchTime spacing out those asked for by screen name. A rewarded offer stores one receiver,
 * tries the caller's network codes in order, and pays that receiver from whichever completion
 * callback arrives. AdMob steps are skipped when no handler was found in awake.
 */
#include "game/ads/ZRAdsManager.h"

#include "engine/core/World.h"
#include "engine/services/PlatformServices.h"
#include "game/ads/GoogleMobileAdsHandler.h"
#include "game/core/LongLivedManager.h"

namespace yb {

namespace {

enum class ScreenCode { None, Coin, Plain, VideoNetFirst };

// Sorts screen names by exact, case-sensitive match. A name in none of the lists gives None, which
// stops showInterstitial before any network is asked.
ScreenCode codeOf(std::string_view screen) {
    for (const char* s : {"MainMenu", "LevelSelection", "MissionSelection", "StoreSelection", "Exit", "Next"})
        if (screen == s) return ScreenCode::Coin;
    for (const char* s : {"Restart", "Pause", "Home", "LevelClear"})
        if (screen == s) return ScreenCode::VideoNetFirst;
    for (const char* s : {"LoadingGamePlay", "Replay"})
        if (screen == s) return ScreenCode::Plain;
    return ScreenCode::None;
}

}  // namespace

bool& ZRAdsManager::isCreated(eng::World& world) { return yb::isCreated<ZRAdsManager>(world); }

ZRAdsManager* ZRAdsManager::of(eng::World& world) { return GameController::Instance(world).adsManager.get(); }

// Tries the types in the caller's order and stops at the first that starts. With {2, 4}, VideoNet
// is asked first and AdMob only if VideoNet has no video ready. True means a video was started,
// not that it was watched; the reward comes later through the receiver.
bool ZRAdsManager::offerRewardedVideo(eng::World& world, std::initializer_list<int> types, videoCallBack receiver) {
    ZRAdsManager* ads = of(world);
    if (!ads) return false;
    // Stored before any show call, so the receiver is in place however early the completion comes.
    ads->rewardedVideoCB = std::move(receiver);
    for (int type : types)
        if (ads->ShowRewardedVideo(type)) return true;
    // Nothing started, so the receiver is dropped; otherwise a later completion could pay an offer
    // that was refused.
    ads->rewardedVideoCB = nullptr;
    return false;
}

eng::AdNetwork& ZRAdsManager::videoNet() { return *eng::PlatformServices::of(world()).videoNet; }
eng::AdNetwork& ZRAdsManager::chartboost() { return *eng::PlatformServices::of(world()).chartboost; }
float ZRAdsManager::now() const { return world().time().realtimeSinceStartup(); }

void ZRAdsManager::registerCalls() { bind("InitializeOtherAds", &ZRAdsManager::InitializeOtherAds); }

void ZRAdsManager::awake() {
    // A copy that is not accepted as the long-lived one stops here, before it looks up the AdMob
    // handler.
    if (!registerLongLived(*this, &GameController::adsManager, DuplicateRemoval::AtOnce)) return;
    googleAdHandler = world().findObjectOfType<GoogleMobileAdsHandler>();
}

void ZRAdsManager::start() {
    // Starting the clock here makes the first interstitial wait the full interval too.
    LastWatchTime = now();
    invoke("InitializeOtherAds", OtherAdsDelaySeconds);
}

void ZRAdsManager::InitializeOtherAds() {
    // VideoNet may have been initialised already, so this avoids doing it twice.
    if (!videoNet().isInitialised()) videoNet().initialise(videoNetGameId);
    chartboost().setAutoCache(true);
    chartboost().load(eng::AdFormat::Interstitial, DefaultLocation);
    // If the handler has not requested its banner yet this only logs; its own InitializeAds shows
    // the banner later.
    if (GoogleMobileAdsHandler* admob = googleAdHandler.get()) admob->ShowBanner();
}

// --- Interstitials -------------------------------------------------------------------------------

void ZRAdsManager::showInterstitial(std::string_view screenName) {
    if (now() - LastWatchTime < SecondsBetweenInterstitials) return;
    ScreenCode code = codeOf(screenName);
    if (code == ScreenCode::None) {
        world().log().info("ZrAdsManager :: not showing any add id  : -1");
        return;
    }
    // The table's random pick only decides whether the VideoNet line is written.
    if (code == ScreenCode::Coin) code = world().random().range(0, 2) == 1 ? ScreenCode::VideoNetFirst : ScreenCode::Plain;
    if (code == ScreenCode::VideoNetFirst) world().log().info("ZrAdsManager :: showing VideoNet   id: 1");
    // Only an interstitial that was handed to a network restarts the interval. After a failed try
    // the next screen may ask again at once.
    if (!showFirstReadyInterstitial()) return;
    LastWatchTime = now();
}

// The order is VideoNet, AdMob, Chartboost. When none is ready, loads have been requested from
// AdMob (inside HasInterstitial) and from Chartboost, so a later call has a better chance.
bool ZRAdsManager::showFirstReadyInterstitial() {
    if (videoNet().isReady(eng::AdFormat::Interstitial, DefaultPlacement)) {
        videoNet().show(eng::AdFormat::Interstitial, DefaultPlacement);
        return true;
    }
    if (GoogleMobileAdsHandler* admob = googleAdHandler.get(); admob && admob->HasInterstitial()) {
        admob->ShowInterstitial();
        return true;
    }
    if (chartboost().isReady(eng::AdFormat::Interstitial, DefaultLocation)) {
        chartboost().show(eng::AdFormat::Interstitial, DefaultLocation);
        return true;
    }
    chartboost().load(eng::AdFormat::Interstitial, DefaultLocation);
    return false;
}

// Uses the same network order as showFirstReadyInterstitial but takes no screen name. It neither
// checks nor restarts the interval kept in LastWatchTime.
void ZRAdsManager::ShowRefillAd() {
    if (videoNet().isReady(eng::AdFormat::Interstitial, DefaultPlacement)) {
        videoNet().show(eng::AdFormat::Interstitial, DefaultPlacement);
        chartboost().load(eng::AdFormat::Interstitial, DefaultLocation);
        return;
    }
    if (GoogleMobileAdsHandler* admob = googleAdHandler.get(); admob && admob->HasInterstitial()) {
        admob->ShowInterstitial();
        return;
    }
    if (chartboost().isReady(eng::AdFormat::Interstitial, DefaultLocation))
        chartboost().show(eng::AdFormat::Interstitial, DefaultLocation);
}

// Asking can have a side effect: if VideoNet is not ready and AdMob has nothing, HasInterstitial
// starts an AdMob load.
bool ZRAdsManager::isAdAvailable() {
    if (videoNet().isReady(eng::AdFormat::Interstitial, DefaultPlacement)) return true;
    if (GoogleMobileAdsHandler* admob = googleAdHandler.get(); admob && admob->HasInterstitial()) return true;
    return chartboost().isReady(eng::AdFormat::Interstitial, DefaultLocation);
}

// --- Rewarded videos -----------------------------------------------------------------------------

bool ZRAdsManager::ShowRewardedVideo(int type) {
    // Codes 1 and 4 both mean AdMob. An unknown code returns false, so offerRewardedVideo moves on
    // to its next type.
    switch (type) {
        case 1:
        case 4: return ShowRewardedAdMob();
        case 2: return ShowRewardedVideoNetAd();
        case 3: return ShowChartBoostRewarded();
        default: return false;
    }
}

bool ZRAdsManager::ShowRewardedAdMob() {
    GoogleMobileAdsHandler* admob = googleAdHandler.get();
    // ShowRewardBasedVideo returns nothing and merely logs when no video is ready. Without this
    // check the method would report success and the offer would stop with nothing shown.
    if (!admob || !admob->isRewardAdAvailable()) return false;
    admob->ShowRewardBasedVideo();
    return true;
}

bool ZRAdsManager::ShowRewardedVideoNetAd() {
    if (!videoNet().isReady(eng::AdFormat::Rewarded, videoNetRewardedPlacement)) return false;
    // The result arrives after the video, when this manager may be gone; the Ref then tests false
    // and the result is ignored.
    eng::Ref<ZRAdsManager> self(this);
    videoNet().show(eng::AdFormat::Rewarded, videoNetRewardedPlacement, [self](eng::AdResult r) {
        if (self) self->HandleShowResult(r);
    });
    return true;
}

bool ZRAdsManager::ShowChartBoostRewarded() {
    if (!chartboost().isReady(eng::AdFormat::Rewarded, DefaultLocation)) {
        // The load serves a later attempt; this one returns false so the offer can try another
        // network.
        chartboost().load(eng::AdFormat::Rewarded, DefaultLocation);
        return false;
    }
    // The completion arrives as the network's rewarded-video-completed event, heard while enabled.
    eng::Ref<ZRAdsManager> self(this);
    chartboost().show(eng::AdFormat::Rewarded, DefaultLocation, [self](eng::AdResult r) {
        if (self && self->listening_ && r == eng::AdResult::Finished)
            self->didCompleteRewardedVideo(DefaultLocation, ChartboostReward);
    });
    return true;
}

// Only Finished pays the receiver; Failed and Skipped are just logged.
void ZRAdsManager::HandleShowResult(eng::AdResult result) {
    switch (result) {
        case eng::AdResult::Failed: world().log().error("The ad failed to be shown."); return;
        case eng::AdResult::Skipped: world().log().info("The ad was skipped before reaching the end."); return;
        case eng::AdResult::Finished:
            world().log().info("The ad was successfully shown.");
            pay(VideoNetCode);
            return;
    }
}

// The location is ignored and the reward number only logged; the receiver gets a network code
// instead.
void ZRAdsManager::didCompleteRewardedVideo(const std::string&, int reward) {
    world().log().info("Completed video with reward: " + std::to_string(reward));
    pay(VideoNetCode);
}

void ZRAdsManager::CBAdmobRewarded() { pay(AdMobCode); }

// The receiver is taken out before it runs: it is paid once, and an offer it makes itself stays.
void ZRAdsManager::pay(int code) {
    videoCallBack receiver = std::move(rewardedVideoCB);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    // This must happen before the call, or it would wipe an offer the receiver makes.
    rewardedVideoCB = nullptr;
    if (receiver) receiver(code);
}

// --- Banner --------------------------------------------------------------------------------------

void ZRAdsManager::ShowBanner(std::string_view bannerName) {
    // Only the exact name "AdMob" is acted on; other names are ignored without a log line.
    if (bannerName != "AdMob") return;
    if (GoogleMobileAdsHandler* admob = googleAdHandler.get()) admob->ShowBanner();
}

void ZRAdsManager::HideBanner(std::string_view bannerName) {
    if (bannerName != "AdMob") return;
    if (GoogleMobileAdsHandler* admob = googleAdHandler.get()) admob->HideBanner();
}

}  // namespace yb
