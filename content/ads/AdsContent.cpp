/*
 * Places the ads manager, the menu sound player and the cross-promotion catalogue, each on a root
 * object of its own. The game controller's pointers decide what is missing, so running this again
 * when they are set adds nothing. The catalogue is read from promotions.json, where an entry does
 * not hold an address but names the setting that does.
 */
#include "content/ads/AdsContent.h"

#include "content/audio/MenuSounds.h"
#include "content/fighters/PlayerDataReader.h"
#include "game/ads/GoogleMobileAdsHandler.h"
#include "game/ads/PromotionalSplashScreenController.h"
#include "game/ads/ZRAdsManager.h"
#include "game/core/Constants.h"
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

// The AdMob adapter and the manager share one object, and each gets its own ids.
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
    // Fills the player's clip fields, registering clips that the audio system does not have yet.
    MenuSounds::fill(world, *sound);
}

// A catalogue entry names its page by the setting that holds the address.
std::string linkSetting(eng::World& world, const std::string& key) {
    const AppSettings& s = Constants::settings(world);
    // Pairs each name allowed in the file with a pointer to its setting, so only the matching
    // address is copied. A new link setting must be added here before the file can name it.
    const std::pair<const char*, const std::string*> settings[] = {
        {"MORE_GAMES_LINK", &s.MORE_GAMES_LINK},       {"HOT_GAME_LINK1", &s.HOT_GAME_LINK1},
        {"HOT_GAME_LINK2", &s.HOT_GAME_LINK2},         {"HOT_GAME_LINK3", &s.HOT_GAME_LINK3},
        {"PROMO_WEAPONS_LINK", &s.PROMO_WEAPONS_LINK}, {"PROMO_DAILY_LINK", &s.PROMO_DAILY_LINK},
        {"PROMO_ACHIEVEMENTS_LINK", &s.PROMO_ACHIEVEMENTS_LINK}};
    for (const auto& [name, value] : settings)
        if (key == name) return *value;
    // An unknown name is logged but does not stop the loading: the entry stays in its list with an
    // empty address.
    world.log().error("promotions.json names no known link setting: " + key);
    return {};
}

// Keeps the order of the file. An entry without an icon gets "PromoTile".
std::vector<GameIcons> promotedPages(eng::World& world, const ZRMap& file, std::string_view list) {
    std::vector<GameIcons> out;
    for (const ZRMapRef& entry : PlayerDataReader::maps(file, list))
        out.push_back({PlayerDataReader::text(*entry, "name", ""),
                       linkSetting(world, PlayerDataReader::text(*entry, "link", "")),
                       PlayerDataReader::text(*entry, "icon", "PromoTile")});
    return out;
}

void placePromotions(eng::World& world) {
    const ZRMap& file = PlayerDataReader::readTable(world, "promotions.json");
    auto* catalogue = world.createObject("PromotionalSplashScreen")->addComponent<PromotionalSplashScreenController>();
    catalogue->featuredGamesList = promotedPages(world, file, "featured");
    catalogue->hotGamesList = promotedPages(world, file, "hot");
    // One empty list is accepted; only a file that yields no entries in both lists is reported.
    if (catalogue->featuredGamesList.empty() && catalogue->hotGamesList.empty())
        world.log().error("promotions.json holds nothing: fix the content table");
}

}  // namespace

// The three checks are independent, so a missing piece is added even when the other two are
// already there.
void placeAdsAndSound(eng::World& world) {
    auto& hub = GameController::Instance(world);
    if (!hub.adsManager) placeAds(world);
    if (!hub.soundController) placeSound(world);
    if (!hub.promotionalSplashes) placePromotions(world);
}

}  // namespace yb::content
