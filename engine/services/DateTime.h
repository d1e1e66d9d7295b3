#pragma once
// DateTime and TimeSpan in 100 ns ticks since 0001-01-01 00:00, with the 64-bit serialised
// local form (.NET's binary date form) the preferences store keeps points in time in, and the
// World's Clock that tests can move.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    static constexpr TimeSpan fromSeconds(double s) { return TimeSpan(static_cast<int64_t>(s * TicksPerSecond)); }
    static constexpr TimeSpan fromMinutes(double m) { return fromSeconds(m * 60.0); }
    static constexpr TimeSpan fromHours(double h) { return fromSeconds(h * 3600.0); }
    static constexpr TimeSpan fromDays(double d) { return fromSeconds(d * 86400.0); }
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds);

    constexpr int64_t ticks() const { return ticks_; }
    // Whole components, as .NET gives them (negative spans give negative components).
    int days() const;
    int hours() const;
    int minutes() const;
    int seconds() const;
    double totalDays() const;
    double totalHours() const;
    double totalMinutes() const;
    double totalSeconds() const;
    double totalMilliseconds() const;

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Local);

    constexpr int64_t ticks() const { return ticks_; }
    constexpr DateTimeKind kind() const { return kind_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int dayOfYear() const;
    DateTime date() const;  // midnight of the same day, same kind

    DateTime operator+(TimeSpan s) const { return DateTime(ticks_ + s.ticks(), kind_); }
    DateTime operator-(TimeSpan s) const { return DateTime(ticks_ - s.ticks(), kind_); }
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime addDays(double d) const { return *this + TimeSpan::fromDays(d); }
    DateTime addHours(double h) const { return *this + TimeSpan::fromHours(h); }
    DateTime addMinutes(double m) const { return *this + TimeSpan::fromMinutes(m); }
    DateTime addSeconds(double s) const { return *this + TimeSpan::fromSeconds(s); }
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // "yyyy-MM-dd HH:mm:ss", for logs and the timeline.
    std::string toString() const;

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The source of "now" for the game: real time plus an offset that tests can move, and the
// local UTC offset used to turn UTC instants into local times.
class Clock {
public:
    Clock();
    DateTime utcNow() const;
    DateTime now() const;  // local
    // Freezes "now" at the given local time (tests); advance() then moves it.
    void set(const DateTime& localNow);
    void advance(TimeSpan span);
    // Fixed UTC offset for tests and reproducible runs; without it the system's zone is used.
    void setUtcOffset(TimeSpan offset) { fixedOffset_ = offset; }
    TimeSpan utcOffsetAt(const DateTime& utc) const;

    DateTime toLocal(const DateTime& utc) const;
    DateTime toUtc(const DateTime& local) const;

    // The 64-bit serialised form of a local time (bit 63 set: negative as a signed number).
    int64_t toBinary(const DateTime& local) const;
    // Reads a serialised value back into a local time.
    DateTime fromBinary(int64_t data) const;
    // Decimal text of toBinary, and its parse (nullopt for text that is not a number).
    std::string serialise(const DateTime& local) const;
    std::optional<DateTime> parse(std::string_view text) const;

private:
    std::optional<int64_t> frozenUtcTicks_;
    int64_t offsetTicks_ = 0;
    std::optional<TimeSpan> fixedOffset_;
};

}  // namespace eng
