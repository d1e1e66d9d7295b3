#pragma once
// RetentionContent: the retention pieces of the menu scene: the wheel's sounds, the list entry
// templates, scrolling lists, the reward pop-up, the rate-us prompt, the games-service views,
// and the plugs that connect the retention screens to the menu's sounds, screens and pop-ups.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Math.h"

namespace yb::content {

class RetentionContent {
public:
    static constexpr const char* TickClip = "wheel_tick";
    static constexpr const char* StopClip = "wheel_stop";
    static constexpr const char* TaskEntryTemplate = "TaskEntry";
    static constexpr const char* AchievementEntryTemplate = "AchievementEntry";
    static constexpr const char* LeaderboardViewTemplate = "GamesServiceLeaderboard";
    static constexpr const char* AchievementsViewTemplate = "GamesServiceAchievements";

    // Once per World: sounds, templates, the menu plugs and the games service's view listener.
    static void registerAll(eng::World& world);
    // Reward pictures by kind: cash, coins, medi packs, spins.
    static std::vector<std::string> rewardPictures();
    // The daily systems' reward pop-up under `parent`, hidden.
    static eng::GameObject* rewardPopup(eng::World& world, eng::GameObject* parent);
    // A scrolling, clipped area at `pos`; answers the list container the entries go in.
    static eng::GameObject* scrollingList(eng::World& world, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size);
};

}  // namespace yb::content
