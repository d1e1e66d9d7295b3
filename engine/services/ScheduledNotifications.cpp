/*
 * Keeps reminders in a map by id and mirrors that map in a text file. The constructor reads the
 * file, shows what is already due and only then joins the World's systems, after which frameEnd()
 * looks again about once a second. schedule() and showDue() rewrite the whole file after a change,
 * so the file follows the map. Due times are absolute UTC ticks, which lets them be compared with
 * the clock of a later run.
 */
#include "engine/services/ScheduledNotifications.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "engine/services/DataFolder.h"

namespace eng {

namespace {

constexpr int64_t TicksPerMs = TimeSpan::TicksPerMillisecond;

// Tabs and line breaks separate the file's fields and entries; texts keep neither.
std::string oneLine(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return out;
}

template <class T>
bool number(const std::string& s, T& out) {
    // The whole field must be a number that fits T: "12x", " 12" and an overflowing value are all
    // refused.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) out.push_back(field);
    return out;
}

}  // namespace

ScheduledNotifications::ScheduledNotifications(World& world, std::filesystem::path dataFolder, Presenter presenter)
    : world_(world), folder_(std::move(dataFolder)), presenter_(std::move(presenter)) {
    load();
    showDue();  // those that came due while the game was closed
    world_.addSystem(this);
}

ScheduledNotifications::~ScheduledNotifications() { world_.removeSystem(this); }

int64_t ScheduledNotifications::nowTicks() const { return world_.clock().utcNow().ticks(); }

void ScheduledNotifications::schedule(const NotificationRequest& request) {
    Entry e{request, nowTicks() + request.delayMs * TicksPerMs};
    e.request.title = oneLine(request.title);
    e.request.text = oneLine(request.text);
    entries_[request.id] = e;
    save();
}

void ScheduledNotifications::showDue() {
    const int64_t now = nowTicks();
    bool changed = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        if (e.dueUtcTicks > now) {
            ++it;
            continue;
        }
        // Without a presenter, or when it returns false, the reminder goes to the log and still
        // counts as shown.
        if (!presenter_ || !presenter_(e.request.title, e.request.text))
            world_.log().info("reminder: " + e.request.title + ": " + e.request.text);
        changed = true;
        // With a due time of 100, a period of 100 and now at 350, the step below is (250 / 100 +
        // 1) * 100 = 300, so the next time is 400. A reminder due exactly now moves on by one
        // period, so the new time is later than now.
        const int64_t every = e.request.repeatMs * TicksPerMs;
        if (every <= 0) {
            it = entries_.erase(it);
            continue;
        }
        // Missed repeats while the game was closed are shown once, not once per period.
        e.dueUtcTicks += ((now - e.dueUtcTicks) / every + 1) * every;
        ++it;
    }
    if (changed) save();
}

void ScheduledNotifications::frameEnd() {
    const double t = world_.time().realtimeExact();
    if (t < nextPoll_) return;
    // Counted from the time just read, so a long frame is followed by one look, not several.
    nextPoll_ = t + PollSeconds;
    showDue();
}

void ScheduledNotifications::load() {
    auto text = DataFolder(folder_).read(FileName);
    if (!text) return;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = fields(line);
        Entry e;
        if (f.size() < 4 || !number(f[0], e.request.id) || !number(f[1], e.dueUtcTicks) ||
            !number(f[2], e.request.repeatMs)) {
            world_.log().warning("reminders: skipping a damaged line of " + std::string(FileName));
            continue;
        }
        e.request.title = f[3];
        e.request.text = f.size() > 4 ? f[4] : "";
        // When an id appears on two lines, the later one wins.
        entries_[e.request.id] = e;
    }
}

void ScheduledNotifications::save() const {
    std::string out;
    for (const auto& [id, e] : entries_)
        out += std::to_string(id) + "\t" + std::to_string(e.dueUtcTicks) + "\t" + std::to_string(e.request.repeatMs) +
               "\t" + e.request.title + "\t" + e.request.text + "\n";
    if (!DataFolder(folder_).write(FileName, out))
        world_.log().warning("reminders: could not write " + std::string(FileName) + " in the data folder");
}

}  // namespace eng
