/*
 * Drives the ad manager against three scripted local networks and checks what it asks of them,
 * what it logs and whom it pays. The fixture starts the AdMob handler and the manager and lets
 * their timed start-up finish; each test then changes readiness or outcomes on a network, calls
 * the manager and reads that network's list of calls. Interstitials depend on the time since
 * LastWatchTime, so those tests move the clock first. Rewarded videos report back on later frames,
 * so a few frames must pass before the payment is checked.
 */
#include <gtest/gtest.h>

#include "engine/services/LocalAdNetwork.h"
#include "engine/services/PlatformServices.h"
#include "game/ads/GoogleMobileAdsHandler.h"
#include "game/ads/ZRAdsManager.h"
#include "support/TestWorld.h"

namespace {

using eng::AdFormat;
using eng::AdResult;
using eng::LocalAdNetwork;

class AdsManagerTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        eng::GameObject* go = make("ZRAdsManager");
        admobHandler = go->addComponent<yb::GoogleMobileAdsHandler>();
        ads = go->addComponent<yb::ZRAdsManager>();
        seconds(2.0f);  // first frame, the other networks at 1 s, AdMob's requests at 1.5 s
    }
    // Takes a pointer to member so that one function serves all three networks. The cast is to a
    // reference, so a service of another type throws instead of giving null.
    LocalAdNetwork& net(std::unique_ptr<eng::AdNetwork> eng::PlatformServices::*which) {
        return dynamic_cast<LocalAdNetwork&>(*(eng::PlatformServices::of(world()).*which));
    }
    LocalAdNetwork& admob() { return net(&eng::PlatformServices::adMob); }
    LocalAdNetwork& videoNet() { return net(&eng::PlatformServices::videoNet); }
    LocalAdNetwork& chartboost() { return net(&eng::PlatformServices::chartboost); }
    void nothingLoaded() {
        for (LocalAdNetwork* n : {&admob(), &videoNet(), &chartboost()}) {
            // Clearing the ready flags is not enough, because a later load request would fill them
            // again; with fills off such a request brings nothing.
            n->script.fills = false;
            n->setReady(AdFormat::Interstitial, false);
            n->setReady(AdFormat::Rewarded, false);
        }
    }
    // Counting by the bare word takes in every format, interstitial and rewarded alike.
    int shows() { return admob().count("show") + videoNet().count("show") + chartboost().count("show"); }

    yb::GoogleMobileAdsHandler* admobHandler = nullptr;
    yb::ZRAdsManager* ads = nullptr;
};

TEST_F(AdsManagerTest, StartsTheNetworksAndTheBanner) {
    EXPECT_TRUE(videoNet().isInitialised());
    EXPECT_EQ(videoNet().calls.front(), "initialise yard-brawler");
    EXPECT_EQ(chartboost().count("autoCache on"), 1);
    EXPECT_EQ(chartboost().count("load Interstitial Default"), 1);
    EXPECT_EQ(admob().calls.front(), "initialise test-app");
    EXPECT_TRUE(admob().bannerVisible());
    EXPECT_TRUE(logged("Admob- Showing Banner Ad"));
    EXPECT_TRUE(logged("HandleRewardBasedVideoLoaded event received"));
}

TEST_F(AdsManagerTest, AtMostOneInterstitialEveryTwentySeconds) {
    seconds(20.0f);
    ads->showInterstitial("Pause");
    EXPECT_EQ(videoNet().count("show Interstitial"), 1);
    EXPECT_TRUE(logged("ZrAdsManager :: showing VideoNet   id: 1"));
    const float shownAt = ads->LastWatchTime;
    seconds(10.0f);
    // Ten seconds is inside the limit, so all four names are refused. The message for a screen
    // outside the table must not appear either, which shows that the time is checked before the
    // name is looked up.
    for (const char* name : {"Pause", "Replay", "Store", "Nonsense"}) ads->showInterstitial(name);
    EXPECT_EQ(shows(), 1);
    EXPECT_EQ(ads->LastWatchTime, shownAt);
    EXPECT_FALSE(logged("not showing any add"));
}

TEST_F(AdsManagerTest, ScreenOutsideTheTableNeverShows) {
    seconds(20.0f);
    ads->showInterstitial("Store");
    EXPECT_EQ(shows(), 0);
    EXPECT_TRUE(logged("ZrAdsManager :: not showing any add id  : -1"));
}

TEST_F(AdsManagerTest, NetworksAreTriedInOrder) {
    seconds(20.0f);
    videoNet().setReady(AdFormat::Interstitial, false);
    ads->showInterstitial("Replay");
    EXPECT_EQ(admob().count("show Interstitial"), 1);
    EXPECT_TRUE(logged("Admob- Showing Inter"));
    // Moves past the twenty-second limit that the Replay show has just restarted.
    seconds(21.0f);
    videoNet().setReady(AdFormat::Interstitial, false);
    admob().setReady(AdFormat::Interstitial, false);
    // Asking AdMob whether it has an interstitial also requests one, so fills is turned off to
    // keep it empty and let the turn pass to Chartboost.
    admob().script.fills = false;
    ads->showInterstitial("LoadingGamePlay");
    EXPECT_EQ(chartboost().count("show Interstitial Default"), 1);
}

TEST_F(AdsManagerTest, NothingLoadedLeavesTheClockAndAsksChartboostToCache) {
    seconds(20.0f);
    nothingLoaded();
    const float before = ads->LastWatchTime;
    const int caches = chartboost().count("load Interstitial");
    ads->showInterstitial("Replay");
    // A failed attempt must not restart the limit; that is what lets the second Replay below show
    // without any wait.
    EXPECT_EQ(ads->LastWatchTime, before);
    EXPECT_EQ(chartboost().count("load Interstitial"), caches + 1);
    EXPECT_EQ(admob().count("load Interstitial"), 2);  // HasInterstitial asked for one for next time
    videoNet().setReady(AdFormat::Interstitial, true);
    ads->showInterstitial("Replay");  // may try again at once
    EXPECT_EQ(videoNet().count("show Interstitial"), 1);
}

TEST_F(AdsManagerTest, RewardCodesByNetworkAndUnknownType) {
    std::vector<int> paid;
    auto receiver = [&paid](int code) { paid.push_back(code); };
    ASSERT_TRUE(yb::ZRAdsManager::offerRewardedVideo(world(), {1}, receiver));
    frames(2);
    EXPECT_TRUE(logged("HandleRewardBasedVideoRewarded event received for 1 Reward"));
    ASSERT_TRUE(yb::ZRAdsManager::offerRewardedVideo(world(), {2}, receiver));
    frames(2);
    EXPECT_TRUE(logged("The ad was successfully shown."));
    // The code paid depends on the network that showed the video, not on the number asked for:
    // type 1 went to AdMob and paid 4, type 2 went to VideoNet and paid 1. The receiver is dropped
    // once it has been paid.
    EXPECT_EQ(paid, (std::vector<int>{4, 1}));
    EXPECT_FALSE(ads->rewardedVideoCB);

    const int before = shows();
    EXPECT_FALSE(ads->ShowRewardedVideo(5));
    EXPECT_EQ(shows(), before);
}

TEST_F(AdsManagerTest, PaidOnceEvenWhenTheNetworkReportsTwice) {
    for (LocalAdNetwork* n : {&videoNet(), &chartboost(), &admob()}) n->script.completions = 2;
    // Chartboost loads only an interstitial at start-up, so its rewarded video has to be made
    // ready by hand.
    chartboost().setReady(AdFormat::Rewarded, true);
    for (int type : {2, 3, 1}) {
        int paid = 0;
        ASSERT_TRUE(yb::ZRAdsManager::offerRewardedVideo(world(), {type}, [&paid](int) { ++paid; })) << type;
        // Leaves time for both reports to arrive while paid, which the receiver holds by
        // reference, is still in scope.
        frames(3);
        EXPECT_EQ(paid, 1) << type;
    }
}

TEST_F(AdsManagerTest, SkippedOrFailedVideoPaysNothing) {
    for (AdResult r : {AdResult::Skipped, AdResult::Failed}) {
        videoNet().script.result = r;
        int paid = 0;
        // The offer still succeeds because a video did start; the result arrives later and decides
        // whether anything is paid.
        ASSERT_TRUE(yb::ZRAdsManager::offerRewardedVideo(world(), {2}, [&paid](int) { ++paid; }));
        frames(3);
        EXPECT_EQ(paid, 0);
    }
    EXPECT_TRUE(logged("The ad was skipped before reaching the end."));
    EXPECT_TRUE(logged("The ad failed to be shown."));
}

TEST_F(AdsManagerTest, NoVideoAnywhereClearsTheReceiver) {
    nothingLoaded();
    EXPECT_FALSE(yb::ZRAdsManager::offerRewardedVideo(world(), {2, 1, 3}, [](int) {}));
    // A receiver left behind here could be paid by a later video it was not offered for.
    EXPECT_FALSE(ads->rewardedVideoCB);
    EXPECT_EQ(chartboost().count("load Rewarded Default"), 1);
}

TEST_F(AdsManagerTest, RefillAdIgnoresTheClockAndBannerFollowsItsName) {
    const float before = ads->LastWatchTime;
    // Only the two seconds of start-up have passed, yet the ad shows, and the unchanged time means
    // it does not hold back the next interstitial.
    ads->ShowRefillAd();
    EXPECT_EQ(videoNet().count("show Interstitial"), 1);
    EXPECT_EQ(ads->LastWatchTime, before);
    ads->HideBanner("Other");
    EXPECT_TRUE(admob().bannerVisible());
    ads->HideBanner("AdMob");
    EXPECT_FALSE(admob().bannerVisible());
    EXPECT_TRUE(logged("Admob- Hide Banner Ad"));
}

}  // namespace
