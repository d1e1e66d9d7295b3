#pragma once
// DailyBonusManager: the bonus calendar's state for the whole run. Today's reward is ready
// before the first collection and then one whole day (24 hours) after each collection; the
// calendar moves on one day per collection and ends after its last day.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/DateTime.h"
#include "game/retention/DailyBonusRewardItem.h"

namespace yb {

class DailyBonusManager : public eng::Component {
public:
    static constexpr const char* StartedKey = "DailyBonusStarted";
    static constexpr const char* DayKey = "DailyBonusDay";
    static constexpr const char* TimeKey = "DailyBonusTime";
    static constexpr int32_t ReminderSeconds = 86400;

    int32_t currentDay = 1;
    bool isClaimed = false;
    eng::DateTime currentDate, oldDate;
    eng::TimeSpan difference;
    bool bonusReady = false;
    std::vector<DailyBonusRewardItem> rewardItemsList;

    static bool& isCreated(eng::World& world);
    static std::string claimedKey(int32_t day);

    void checkForDay();
    void markStarted();
    void UpdateNextDay();
    const DailyBonusRewardItem* getItemByDay(int32_t day) const;

    void awake() override;
};

}  // namespace yb
