#pragma once
// LevelServices: the fight screens' and the store's one way to the optional long-lived managers
// (sound player, ads manager, localisation, achievements, daily tasks, leaderboard). Each call
// tests the hub reference first; a manager the run does not have simply skips its part of the work.
#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/core/World.h"

namespace yb {

enum class LevelSound { InGameMusic, GameOver, ButtonClick, Star, Typewriter };

class LevelServices {
public:
    static bool hasSoundPlayer(eng::World& world);
    static void play(eng::World& world, LevelSound sound);
    static void playClip(eng::World& world, std::string_view clip);

    static bool hasAdsManager(eng::World& world);
    static void requestInterstitial(eng::World& world, std::string_view screenName);
    // Stores `receiver` as the rewarded-video callback and tries the networks in `types` order;
    // false (callback cleared) when none starts a video.
    static bool showRewardedVideo(eng::World& world, std::initializer_list<int> types,
                                  std::function<void(int)> receiver);

    static void refreshTranslations(eng::World& world);
    // The pop-up manager's short floating text.
    static void showShortText(eng::World& world, std::string_view text);

    static void updateAchievement(eng::World& world, int id);
    static void updateTodaysTask(eng::World& world, int id);
    static void unlockLeaderboardAchievement(eng::World& world, int id);
    static void submitScore(eng::World& world, int score);
};

}  // namespace yb
