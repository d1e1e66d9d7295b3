#pragma once
// RecordingNotifications: the headless reminders. Every request is kept in `requests`; the
// pending ones, one per id as the platform keeps them, in pending().
#include <map>
#include <vector>

#include "engine/services/LocalNotifications.h"

namespace eng {

class RecordingNotifications : public LocalNotifications {
public:
    std::vector<NotificationRequest> requests;

    void schedule(const NotificationRequest& request) override;
    const std::map<int32_t, NotificationRequest>& pending() const { return pending_; }

private:
    std::map<int32_t, NotificationRequest> pending_;
};

}  // namespace eng
