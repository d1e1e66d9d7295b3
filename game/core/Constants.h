#pragma once
// Constants: typed accessors of the preference keys several screens share, and the
// application-wide settings (product name, links, notification ids). Nothing is cached:
// every accessor reads or writes the store directly.
#include <cstdint>
#include <string>

#include "engine/core/World.h"

namespace yb {

struct AppSettings {
    std::string GAME_NAME;
    std::string RATE_US_LINK;
    std::string MORE_GAMES_LINK;
    std::string PRIVACY_POLICY;
    std::string HOT_GAME_LINK1;
    std::string HOT_GAME_LINK2;
    std::string HOT_GAME_LINK3;
    std::string PROMO_WEAPONS_LINK;
    std::string PROMO_DAILY_LINK;
    std::string PROMO_ACHIEVEMENTS_LINK;
};

class Constants {
public:
    static constexpr int32_t DAILY_BONUS_NOTIFICATION_ID = 2;
    static constexpr int32_t DAILY_SPIN_NOTIFICATION_ID = 3;
    static constexpr int32_t ACHIEVEMENTS_NOTIFICATION_ID = 4;
    static constexpr int32_t DAILYTASK_NOTIFICATION_ID = 5;
    static constexpr int32_t QUARTER_NOTIFICATION_ID = 9;
    static constexpr int32_t ALLTIME_NOTIFICATION_ID = 10;

    // Publisher settings: pages on the game's own site; the program may replace them before first use.
    static constexpr const char* StorePageBase = "https://yardbrawler.example.com/get?id=";
    static constexpr const char* DefaultMoreGamesLink = "https://yardbrawler.example.com/games";
    static constexpr const char* DefaultPrivacyPolicy = "https://yardbrawler.example.com/privacy";
    static constexpr const char* DefaultHotGameA = "https://yardbrawler.example.com/modes/yard";
    static constexpr const char* DefaultHotGameB = "https://yardbrawler.example.com/modes/missions";
    static constexpr const char* DefaultHotGameC = "https://yardbrawler.example.com/modes/fighters";
    static constexpr const char* DefaultPromoWeapons = "https://yardbrawler.example.com/modes/weapons";
    static constexpr const char* DefaultPromoDaily = "https://yardbrawler.example.com/modes/daily";
    static constexpr const char* DefaultPromoAchievements = "https://yardbrawler.example.com/modes/achievements";

    // Computed once per run from what the platform reports.
    static AppSettings& settings(eng::World& world);

    static bool isMusicOn(eng::World& world);
    static void setMusic(eng::World& world, int32_t v);
    static bool isSoundOn(eng::World& world);
    static void setSound(eng::World& world, int32_t v);
    static float getSensitivity(eng::World& world);
    static void setSensitivity(eng::World& world, float v);
    static bool isTutorialCompleted(eng::World& world);
    static void setTutorialComplete(eng::World& world);
    static int32_t GetCurrentTutorialStep(eng::World& world);
    static void SetCurrentTutorialStep(eng::World& world, int32_t step);

    // The sliders show the stored sensitivity minus 0.5 and store the slider value plus 0.5.
    static float sensitivityToSlider(float stored) { return stored - 0.5f; }
    static float sliderToSensitivity(float slider) { return slider + 0.5f; }
};

}  // namespace yb
