#pragma once
// CustomNotificationManager: the one place that schedules reminders. It lives for the whole
// run; each start re-schedules the three-hour reminder, the first run sets up the twice-a-day
// one, and the daily systems ask it for their one-day reminders.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace yb {

class CustomNotificationManager : public eng::Component {
public:
    static constexpr const char* RepeatingSetUpKey = "Notification1";
    static constexpr int32_t QuarterDelaySeconds = 10800;
    static constexpr int32_t AllTimeDelaySeconds = 43200;
    static constexpr const char* SmallIcon = "notify_icon_small";

    static bool& isCreated(eng::World& world);
    // The hub's manager schedules it; skipped when the run has none.
    static void request(eng::World& world, int32_t id, int32_t delay, const std::string& title,
                        const std::string& desc, bool isRepeating);

    void setNotificationWithId(int32_t id, int32_t delay, const std::string& title, const std::string& desc,
                               bool isRepeating);

    void awake() override;
    void start() override;
};

}  // namespace yb
