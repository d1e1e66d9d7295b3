#include "content/ads/AdsContent.h"

#include "content/audio/MenuSounds.h"
#include "game/ads/GoogleMobileAdsHandler.h"
#include "game/ads/ZRAdsManager.h"
#include "game/core/GameController.h"
#include "game/ui/SoundController.h"

namespace yb::content {

namespace {

// The network ids are settings of this build; the test ids stand in while isTestAds is on.
constexpr const char* AdMobAppId = "yard-brawler-app";
constexpr const char* AdMobBannerId = "yard-brawler-banner";
constexpr const char* AdMobInterstitialId = "yard-brawler-interstitial";
constexpr const char* AdMobRewardedId = "yard-brawler-rewarded";
constexpr const char* VideoNetGameId = "yard-brawler-video";
constexpr const char* VideoNetRewardedPlacement = "rewardedVideo";

void placeAds(eng::World& world) {
    eng::GameObject* go = world.createObject("ZRAdsManager");
    auto* admob = go->addComponent<GoogleMobileAdsHandler>();
    admob->admobId = AdMobAppId;
    admob->bannerId = AdMobBannerId;
    admob->interstitialId = AdMobInterstitialId;
    admob->rewardedId = AdMobRewardedId;
    auto* ads = go->addComponent<ZRAdsManager>();
    ads->videoNetGameId = VideoNetGameId;
    ads->videoNetRewardedPlacement = VideoNetRewardedPlacement;
}

void placeSound(eng::World& world) {
    auto* sound = world.createObject("SoundController")->addComponent<SoundController>();
    MenuSounds::fill(world, *sound);
}

}  // namespace

void placeAdsAndSound(eng::World& world) {
    auto& hub = GameController::Instance(world);
    if (!hub.adsManager) placeAds(world);
    if (!hub.soundController) placeSound(world);
}

}  // namespace yb::content
