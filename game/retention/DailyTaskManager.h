#pragma once
// DailyTaskManager: the task days for the whole run. Play events advance the current day's
// tasks; a new day begins only once every task of the current one is claimed and 24 hours
// have passed since it began, and never past the last day. It also reports the 10- and
// 20-minute play tasks while the run goes on.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/DateTime.h"
#include "game/retention/DailyTaskGroup.h"

namespace yb {

class DailyTaskManager : public eng::Component {
public:
    static constexpr const char* DayKey = "DailyTaskDay";
    static constexpr const char* StartedTimeKey = "DailyTaskStartedTime";
    static constexpr int32_t ReminderSeconds = 86400;
    static constexpr float FirstCheckSeconds = 10.0f;
    static constexpr float CheckEverySeconds = 20.0f;
    static constexpr int32_t TenMinutesTask = 1;
    static constexpr int32_t TwentyMinutesTask = 8;

    std::vector<DailyTaskGroup> dailyTaskGroupList;
    int32_t currentDayId = 1;
    eng::DateTime currentDate, oldDate;
    eng::TimeSpan difference;
    int64_t startedTime = 0;  // this run's start, serialised

    static bool& isCreated(eng::World& world);

    // True when a new task day began.
    bool checkForDay();
    void updateTask(int32_t mtype);
    DailyTaskGroup* getCurrentDayModel();
    DailyTaskGroup* getModelWithId(int32_t mId);
    void setModelFromJson(std::vector<DailyTaskGroup> list);
    void online10Mints() { updateTask(TenMinutesTask); }
    void online20Mints() { updateTask(TwentyMinutesTask); }
    void clearCurrentDayStats() {}
    void checkForTime();

    void awake() override;

protected:
    void registerCalls() override;

private:
    // Whether a whole day has passed since the current task day began (logged).
    bool dayHasPassed();
    void moveToNextDay();
    void scheduleReminder();
};

}  // namespace yb
