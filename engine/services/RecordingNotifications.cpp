/*
 * Logs each request and keeps the newest one per id pending.
 */
#include "engine/services/RecordingNotifications.h"

namespace eng {

void RecordingNotifications::schedule(const NotificationRequest& request) {
    requests.push_back(request);
    pending_[request.id] = request;
}

}  // namespace eng
