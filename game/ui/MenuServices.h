#pragma once
// MenuServices: the menu screens' one way to the optional long-lived managers (sound player,
// ads manager, leaderboard, rate-us) and to the platform's link opener. Each call tests the
// hub reference first; a manager the run does not have simply skips its part of the work.
#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/core/World.h"

namespace eng {
class GameObject;
}

namespace yb {

class MenuServices {
public:
    // --- Sound ---------------------------------------------------------------------------------
    static void click(eng::World& world);
    static void playMainMenuMusic(eng::World& world);
    static void stopMusic(eng::World& world);
    static void playGiftPopUp(eng::World& world);
    static void playClaimSound(eng::World& world);

    // --- Ads -----------------------------------------------------------------------------------
    static bool hasAdsManager(eng::World& world);
    static void requestInterstitial(eng::World& world, std::string_view screenName);
    static void showBanner(eng::World& world, std::string_view network);
    // Stores `receiver` as the rewarded-video callback and tries the networks in `types` order
    // (1 AdMob, 2 VideoNet, 3 Chartboost); false, with the callback cleared, when none starts.
    static bool showRewardedVideo(eng::World& world, std::initializer_list<int> types,
                                  std::function<void(int)> receiver);
    static void clearRewardedCallback(eng::World& world);

    // --- Games service and rate-us ---------------------------------------------------------------
    static bool hasLeaderboard(eng::World& world);
    static void showLeaderboards(eng::World& world);
    static void showAchievements(eng::World& world);
    // Opens the rate-us window under `parent` when the hub has a rate-us controller.
    static void showRateUs(eng::World& world, eng::GameObject* parent);

    // --- Platform --------------------------------------------------------------------------------
    // Opens a web link; empty links are skipped.
    static void openLink(eng::World& world, std::string_view url);
};

}  // namespace yb
