/*
 * Drives AdMob through one load-and-show path per ad format. On start it settles the ids,
 * initialises the network and schedules InitializeAds by name 1.5 seconds later, which requests
 * all three formats and shows the banner. Rewarded videos report back through callbacks that fan
 * out to the Handle methods; these log, and the rewarded one also passes the result to the ads
 * manager.
 */
#include "game/ads/GoogleMobileAdsHandler.h"

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/services/PlatformServices.h"
#include "game/ads/ZRAdsManager.h"
#include "game/core/GameController.h"

namespace yb {

eng::AdNetwork& GoogleMobileAdsHandler::network() { return *eng::PlatformServices::of(world()).adMob; }

// The bound name must match the string start passes to invoke.
void GoogleMobileAdsHandler::registerCalls() { bind("InitializeAds", &GoogleMobileAdsHandler::InitializeAds); }

void GoogleMobileAdsHandler::start() {
    // Test ids replace the configured ones before initialise reads admobId; the later loads and
    // shows read the same fields.
    if (isTestAds) {
        admobId = TestAppId;
        bannerId = TestBannerId;
        interstitialId = TestInterstitialId;
        rewardedId = TestRewardedId;
    }
    network().initialise(admobId);
    invoke("InitializeAds", InitializeDelaySeconds);
}

void GoogleMobileAdsHandler::InitializeAds() {
    RequestInterstitial();
    // The banner must be requested before ShowBanner, which only logs while hasBanner_ is false.
    RequestBanner();
    ShowBanner();
    RequestRewardBasedVideo();
}

void GoogleMobileAdsHandler::RequestInterstitial() { network().load(eng::AdFormat::Interstitial, interstitialId); }

void GoogleMobileAdsHandler::RequestBanner() {
    network().load(eng::AdFormat::Banner, bannerId);
    // Set as soon as the load is requested, so it means a banner was asked for, not that one has
    // arrived.
    hasBanner_ = true;
}

void GoogleMobileAdsHandler::ShowBanner() {
    world().log().info("Admob- Showing Banner Ad");
    if (hasBanner_) network().setBannerVisible(true);
}

void GoogleMobileAdsHandler::HideBanner() {
    world().log().info("Admob- Hide Banner Ad");
    if (hasBanner_) network().setBannerVisible(false);
}

// Does not ask whether the ad is ready; the ads manager calls HasInterstitial first.
void GoogleMobileAdsHandler::ShowInterstitial() {
    world().log().info("Admob- Showing Inter");
    network().show(eng::AdFormat::Interstitial, interstitialId);
}

// More than a query: a false answer also starts a load, so a later call may find an ad.
bool GoogleMobileAdsHandler::HasInterstitial() {
    if (network().isReady(eng::AdFormat::Interstitial, interstitialId)) return true;
    RequestInterstitial();
    return false;
}

void GoogleMobileAdsHandler::RequestRewardBasedVideo() {
    // The callback holds a Ref rather than a bare pointer, because the load may answer after this
    // component is gone.
    eng::Ref<GoogleMobileAdsHandler> self(this);
    network().load(eng::AdFormat::Rewarded, rewardedId, [self](bool ok, const std::string& message) {
        if (!self) return;
        if (ok) self->HandleRewardBasedVideoLoaded();
        else self->HandleRewardBasedVideoFailedToLoad(message);
    });
}

bool GoogleMobileAdsHandler::isRewardAdAvailable() { return network().isReady(eng::AdFormat::Rewarded, rewardedId); }

void GoogleMobileAdsHandler::ShowRewardBasedVideo() {
    if (!isRewardAdAvailable()) {
        world().log().info("Reward based video ad is not ready yet.");
        return;
    }
    eng::Ref<GoogleMobileAdsHandler> self(this);
    network().show(eng::AdFormat::Rewarded, rewardedId, [self](eng::AdResult result) {
        if (!self) return;
        // Finished gives the reward and then the close; every other result gives only the close.
        if (result == eng::AdResult::Finished) self->HandleRewardBasedVideoRewarded(RewardAmount, RewardType);
        self->HandleRewardBasedVideoClosed();
    });
    // Both are called as soon as show returns, not in answer to a network event.
    HandleRewardBasedVideoOpened();
    HandleRewardBasedVideoStarted();
}

void GoogleMobileAdsHandler::HandleRewardBasedVideoLoaded() {
    world().log().info("HandleRewardBasedVideoLoaded event received");
}

void GoogleMobileAdsHandler::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    world().log().info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void GoogleMobileAdsHandler::HandleRewardBasedVideoOpened() {
    world().log().info("HandleRewardBasedVideoOpened event received");
}

void GoogleMobileAdsHandler::HandleRewardBasedVideoStarted() {
    world().log().info("HandleRewardBasedVideoStarted event received");
}

void GoogleMobileAdsHandler::HandleRewardBasedVideoRewarded(int amount, const std::string& type) {
    world().log().info("HandleRewardBasedVideoRewarded event received for " + std::to_string(amount) + " " + type);
    // The amount and type reach only the log; the manager picks the code it pays with, and without
    // a manager nothing is paid.
    if (ZRAdsManager* ads = GameController::Instance(world()).adsManager.get()) ads->CBAdmobRewarded();
}

void GoogleMobileAdsHandler::HandleRewardBasedVideoClosed() {
    world().log().info("HandleRewardBasedVideoClosed event received");
}

void GoogleMobileAdsHandler::HandleRewardBasedVideoLeftApplication() {
    world().log().info("HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace yb
