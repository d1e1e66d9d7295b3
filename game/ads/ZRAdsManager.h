#pragma once
// ZRAdsManager: the one entry point for advertising. It shows an interstitial when a named
// screen opens (at most one every 20 seconds of the run, trying VideoNet, AdMob, Chartboost),
// plays rewarded videos for the screens that pay for watching and hands each completion to
// the one receiver stored in rewardedVideoCB, and shows or hides the AdMob banner.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/AdNetwork.h"

namespace yb {

class GoogleMobileAdsHandler;

class ZRAdsManager : public eng::Component {
public:
    // Takes the rewarding network's code: 1 VideoNet or Chartboost, 4 AdMob.
    using videoCallBack = std::function<void(int)>;
    static constexpr int VideoNetCode = 1;
    static constexpr int AdMobCode = 4;
    static constexpr float SecondsBetweenInterstitials = 20.0f;
    static constexpr float OtherAdsDelaySeconds = 1.0f;
    static constexpr const char* DefaultPlacement = "video";       // VideoNet's interstitial placement
    static constexpr const char* DefaultLocation = "Default";      // Chartboost's location
    static constexpr int ChartboostReward = 1;

    std::string videoNetGameId = "yard-brawler";
    std::string videoNetRewardedPlacement = "rewardedVideo";

    videoCallBack rewardedVideoCB;
    float LastWatchTime = 0.0f;  // seconds of the run when the last interstitial was shown
    eng::Ref<GoogleMobileAdsHandler> googleAdHandler;

    static bool& isCreated(eng::World& world);
    static ZRAdsManager* of(eng::World& world);
    // The reward contract for a screen: stores `receiver`, tries the types in order, and clears
    // the receiver again when none starts a video (the caller shows its own message).
    static bool offerRewardedVideo(eng::World& world, std::initializer_list<int> types, videoCallBack receiver);

    void showInterstitial(std::string_view screenName);
    bool ShowRewardedVideo(int type);
    bool ShowRewardedAdMob();
    bool ShowRewardedVideoNetAd();
    bool ShowChartBoostRewarded();
    void ShowBanner(std::string_view bannerName);
    void HideBanner(std::string_view bannerName);
    void ShowRefillAd();
    bool isAdAvailable();
    void LogScreen(std::string_view, std::string_view, std::string_view) {}
    void StartSession() {}

    void InitializeOtherAds();
    void HandleShowResult(eng::AdResult result);
    void didCompleteRewardedVideo(const std::string& location, int reward);
    void CBAdmobRewarded();

    void registerCalls() override;
    void awake() override;
    void onEnable() override { listening_ = true; }
    void onDisable() override { listening_ = false; }
    void start() override;

private:
    float now() const;
    // VideoNet, else AdMob, else Chartboost; false (Chartboost asked to cache) when none is ready.
    bool showFirstReadyInterstitial();
    void pay(int code);
    eng::AdNetwork& videoNet();
    eng::AdNetwork& chartboost();
    bool listening_ = false;
};

}  // namespace yb
