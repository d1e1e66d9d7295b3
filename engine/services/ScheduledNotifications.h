#pragma once
// ScheduledNotifications: the desktop's reminders. The schedule lives in a file of the data
// folder (one entry per id, a later request replacing the earlier), so that reminders outlive
// the run: one that comes due while the game runs is shown at once through the presenter (the
// desktop's notification service), one that came due while it was closed at the next start.
#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/World.h"
#include "engine/services/LocalNotifications.h"

namespace eng {

class ScheduledNotifications : public LocalNotifications, public System {
public:
    static constexpr const char* FileName = "reminders.txt";
    static constexpr float PollSeconds = 1.0f;  // real seconds between looks at the schedule
    // Shows one reminder; false when the desktop could not show it (it is then logged).
    using Presenter = std::function<bool(const std::string& title, const std::string& text)>;

    ScheduledNotifications(World& world, std::filesystem::path dataFolder, Presenter presenter);
    ~ScheduledNotifications() override;

    void schedule(const NotificationRequest& request) override;
    // Shows every reminder due by the World's clock; repeating ones move on to their next time.
    void showDue();

    struct Entry {
        NotificationRequest request;
        int64_t dueUtcTicks = 0;
    };
    const std::map<int32_t, Entry>& entries() const { return entries_; }

    void frameEnd() override;

private:
    void load();
    void save() const;
    int64_t nowTicks() const;

    World& world_;
    std::filesystem::path folder_;
    Presenter presenter_;
    std::map<int32_t, Entry> entries_;
    double nextPoll_ = 0.0;
};

}  // namespace eng
