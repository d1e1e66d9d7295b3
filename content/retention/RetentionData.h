#pragma once
// RetentionData: the retention tables of content/data: the prize wheel, the bonus calendar,
// the task days, the achievements and the games-service settings.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/retention/AchievementModel.h"
#include "game/retention/BonusItem.h"
#include "game/retention/DailyBonusRewardItem.h"
#include "game/retention/DailyTaskGroup.h"

namespace yb::content {

struct WheelSlice {
    BonusItem item;
    std::string label;
};

struct ServiceAchievement {
    std::string id;
    std::string title;
};

struct GamesServiceData {
    std::string leaderboardId;
    std::string leaderboardTitle;
    std::vector<ServiceAchievement> achievements;
};

class RetentionData {
public:
    // Slice i sits i eighths round the wheel; its Angle turns it under the pointer.
    static std::vector<WheelSlice> wheel(eng::World& world);
    static std::vector<DailyBonusRewardItem> calendar(eng::World& world);
    static std::vector<DailyTaskGroup> taskDays(eng::World& world);
    static std::vector<AchievementModel> achievements(eng::World& world);
    static GamesServiceData gamesService(eng::World& world);
};

}  // namespace yb::content
