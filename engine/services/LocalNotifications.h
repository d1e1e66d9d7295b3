#pragma once
// LocalNotifications: the platform's reminders. A request names an id, a delay and a text; a
// later request with the same id replaces the earlier one.
#include <cstdint>
#include <string>

namespace eng {

enum class NotificationExecuteMode { Inexact = 0, Exact = 1, ExactAndAllowWhileIdle = 2 };

struct NotificationRequest {
    int32_t id = 0;
    int64_t delayMs = 0;
    int64_t repeatMs = 0;  // 0: once
    std::string title;
    std::string text;
    uint8_t red = 255, green = 255, blue = 255, alpha = 255;  // background colour
    bool sound = true, vibrate = true, lights = true;
    std::string bigIcon;
    std::string smallIcon;
    NotificationExecuteMode executeMode = NotificationExecuteMode::Inexact;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void schedule(const NotificationRequest& request) = 0;
};

}  // namespace eng
