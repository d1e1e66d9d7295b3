#pragma once
// GoogleMobileAdsHandler: the game's side of the AdMob network: the interstitial slot, the
// banner at the top of the screen and the one shared rewarded video, with the log line of
// each rewarded-video event. A finished rewarded video tells the ads manager (code 4).
#include <string>

#include "engine/core/Component.h"
#include "engine/services/AdNetwork.h"

namespace yb {

class GoogleMobileAdsHandler : public eng::Component {
public:
    static constexpr float InitializeDelaySeconds = 1.5f;
    // Stand-ins for the network's public test ids: ours, so a test build never reaches a live unit.
    static constexpr const char* TestAppId = "test-app";
    static constexpr const char* TestBannerId = "test-banner";
    static constexpr const char* TestInterstitialId = "test-interstitial";
    static constexpr const char* TestRewardedId = "test-rewarded";
    static constexpr int RewardAmount = 1;
    static constexpr const char* RewardType = "Reward";

    std::string admobId;
    std::string bannerId;
    std::string interstitialId;
    std::string rewardedId;
    bool isTestAds = true;

    void InitializeAds();
    void RequestInterstitial();
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    bool HasInterstitial();
    void RequestRewardBasedVideo();
    void ShowRewardBasedVideo();
    bool isRewardAdAvailable();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(int amount, const std::string& type);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    void registerCalls() override;
    void start() override;

private:
    eng::AdNetwork& network();
    bool hasBanner_ = false;
};

}  // namespace yb
