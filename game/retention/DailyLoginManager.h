#pragma once
// DailyLoginManager: the daily free spin. It keeps the login day counter and decides once, at
// start-up, whether today's free spin may be used: on the first run, and again once a whole
// 24 hours have passed since the last claim.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/DateTime.h"

namespace yb {

class DailyLoginManager : public eng::Component {
public:
    static constexpr const char* StartedKey = "DailyLoginStarted";
    static constexpr const char* TimeKey = "DailyLoginTime";
    static constexpr const char* DayKey = "DailyLoginDay";
    static constexpr int32_t ReminderSeconds = 86400;
    static constexpr int32_t ServiceAchievementDay = 4;  // reaching it unlocks service achievement 3
    static constexpr int32_t ServiceAchievement = 3;

    int32_t currentDay = 1;
    bool isClaimed = false;
    bool isSpinAvailable = false;
    eng::DateTime currentDate, oldDate;
    eng::TimeSpan difference;

    static bool& isCreated(eng::World& world);
    static std::string claimedKey(int32_t day);

    void initialize();
    void checkForDay();
    // After the free spin was used: today is claimed, the counter moves on, the claim time is
    // stored and the reminder set for 24 hours later.
    void UpdateNextDay();
    void consumeTodaysBonus();

    void awake() override;

private:
    void scheduleReminder();
};

}  // namespace yb
