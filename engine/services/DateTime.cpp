/*
 * Turns calendar dates into 100 ns ticks and back, supplies the current time, and packs points in
 * time into one 64-bit number. DateTime's calendar getters go through split and civilFromDays,
 * while its date constructor goes the other way through daysFromCivil. Clock works in UTC: utcNow
 * is the base, and now, set and the binary form convert through utcOffsetAt, so a fixed offset
 * affects them all.
 */
#include "engine/services/DateTime.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng {

namespace {
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;  // 1970-01-01 in ticks since 0001-01-01
constexpr int64_t kTicksMask = 0x3FFFFFFFFFFFFFFFLL;
constexpr uint64_t kLocalMask = 0x8000000000000000ULL;
constexpr uint64_t kUtcFlag = 0x4000000000000000ULL;
// 2^62, one past the largest value the tick bits hold; negative UTC ticks are stored as this plus
// the ticks, and fromBinary undoes it.
constexpr int64_t kTicksCeiling = 0x4000000000000000LL;
constexpr int64_t kDaysTo1970 = 719162;

// Civil date from days since 1970-01-01 (Howard Hinnant's algorithm).
void civilFromDays(int64_t z, int& y, int& m, int& d) {
    // Counts from 1 March of year 0, so the leap day falls at the end of a counted year. For z = 0
    // this gives 719468: era 4, year 369 of the era, day 306 of that year, month index 10, hence 1
    // January, and the year moves up from 1969 to 1970.
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t yy = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

int64_t daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Division rounding down, where C++ rounds toward zero: one tick before an epoch must belong to
// day -1, not day 0.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
// Parts are not range-checked but simply added, so 90 minutes reads back as 1 hour and 30 minutes.
// Days and minutes are widened before multiplying to keep the sums out of int.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : ticks_(((static_cast<int64_t>(days) * 24 + hours) * 3600 + static_cast<int64_t>(minutes) * 60 + seconds) *
             TicksPerSecond) {}

int TimeSpan::days() const { return static_cast<int>(ticks_ / TicksPerDay); }
int TimeSpan::hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
int TimeSpan::minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
int TimeSpan::seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
double TimeSpan::totalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
double TimeSpan::totalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
double TimeSpan::totalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
double TimeSpan::totalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
double TimeSpan::totalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
    int64_t days = daysFromCivil(year, month, day) + kDaysTo1970;
    ticks_ = days * TimeSpan::TicksPerDay + (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

static void split(int64_t ticks, int& y, int& m, int& d) { civilFromDays(floorDiv(ticks, TimeSpan::TicksPerDay) - kDaysTo1970, y, m, d); }

int DateTime::year() const { int y, m, d; split(ticks_, y, m, d); return y; }
int DateTime::month() const { int y, m, d; split(ticks_, y, m, d); return m; }
int DateTime::day() const { int y, m, d; split(ticks_, y, m, d); return d; }
int DateTime::hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
int DateTime::minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
int DateTime::second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
int DateTime::dayOfYear() const {
    // Both day numbers count from 0001-01-01, so their difference is 0 on 1 January and the result
    // starts at 1.
    int64_t days = ticks_ / TimeSpan::TicksPerDay;
    return static_cast<int>(days - (daysFromCivil(year(), 1, 1) + kDaysTo1970)) + 1;
}
DateTime DateTime::date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

std::string DateTime::toString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year(), month(), day(), hour(), minute(), second());
    return buf;
}

Clock::Clock() = default;

DateTime Clock::utcNow() const {
    // A frozen clock ignores offsetTicks_, which applies only to real time.
    if (frozenUtcTicks_) return DateTime(*frozenUtcTicks_, DateTimeKind::Utc);
    auto now = std::chrono::system_clock::now().time_since_epoch();
    int64_t ticks = std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10 + kUnixEpochTicks;
    return DateTime(ticks + offsetTicks_, DateTimeKind::Utc);
}

DateTime Clock::now() const { return toLocal(utcNow()); }

void Clock::set(const DateTime& localNow) {
    // An Unspecified time counts as local here, because toUtc returns only Utc times unchanged.
    frozenUtcTicks_ = localNow.kind() == DateTimeKind::Utc ? localNow.ticks() : toUtc(localNow).ticks();
}

void Clock::advance(TimeSpan span) {
    if (frozenUtcTicks_) *frozenUtcTicks_ += span.ticks();
    else offsetTicks_ += span.ticks();
}

TimeSpan Clock::utcOffsetAt(const DateTime& utc) const {
    if (fixedOffset_) return *fixedOffset_;
    // Rounded down so that a fraction of a second before 1970 falls in second -1. The zone is
    // asked about this very instant, so summer time is followed; if the system cannot convert it,
    // the offset is zero.
    int64_t unixSeconds = floorDiv(utc.ticks() - kUnixEpochTicks, TimeSpan::TicksPerSecond);
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return TimeSpan();
    return TimeSpan(static_cast<int64_t>(tm.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

DateTime Clock::toLocal(const DateTime& utc) const {
    // Only Local times pass through; Unspecified ones are read as UTC, the opposite of toUtc.
    if (utc.kind() == DateTimeKind::Local) return utc;
    return DateTime(utc.ticks() + utcOffsetAt(utc).ticks(), DateTimeKind::Local);
}

DateTime Clock::toUtc(const DateTime& local) const {
    if (local.kind() == DateTimeKind::Utc) return local;
    // The offset at the instant the local time names; a first guess from the local ticks read as UTC.
    TimeSpan guess = utcOffsetAt(DateTime(local.ticks(), DateTimeKind::Utc));
    // The second lookup corrects the guess near a clock change. If a zone goes from +1 to +2 at
    // 01:00 UTC, local 01:30 first guesses +2, which points to 23:30 UTC the day before; there the
    // offset is +1, and the result is 00:30 UTC.
    TimeSpan offset = utcOffsetAt(DateTime(local.ticks() - guess.ticks(), DateTimeKind::Utc));
    return DateTime(local.ticks() - offset.ticks(), DateTimeKind::Utc);
}

int64_t Clock::toBinary(const DateTime& dt) const {
    if (dt.kind() == DateTimeKind::Local) {
        int64_t ticks = toUtc(dt).ticks();
        // Early on 0001-01-01, a zone ahead of UTC gives negative ticks, whose sign would spill
        // into the flag bits; adding the ceiling keeps them within the low 62 bits.
        if (ticks < 0) ticks = kTicksCeiling + ticks;
        // Local times are stored as their UTC instant, so a value read under another offset still
        // names the same moment, shown in that offset's time.
        return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kLocalMask);
    }
    uint64_t kindBits = dt.kind() == DateTimeKind::Utc ? kUtcFlag : 0;
    return static_cast<int64_t>(static_cast<uint64_t>(dt.ticks()) | kindBits);
}

DateTime Clock::fromBinary(int64_t data) const {
    uint64_t bits = static_cast<uint64_t>(data);
    if (bits & kLocalMask) {
        int64_t ticks = data & kTicksMask;
        // Values within a day of the ceiling are the wrapped negatives from toBinary: one hour
        // before tick 0 is stored as 2^62 minus an hour and becomes minus an hour again.
        if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
        int64_t local = ticks + utcOffsetAt(DateTime(ticks, DateTimeKind::Utc)).ticks();
        if (local < 0) local += TimeSpan::TicksPerDay;
        return DateTime(local, DateTimeKind::Local);
    }
    // Without the local bit, the ticks are taken as they stand and no offset is applied.
    DateTimeKind kind = (bits & kUtcFlag) ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    return DateTime(data & kTicksMask, kind);
}

std::string Clock::serialise(const DateTime& local) const { return std::to_string(toBinary(local)); }

std::optional<DateTime> Clock::parse(std::string_view text) const {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    int64_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must fill the whole trimmed text and fit in 64 bits: "12x", a leading "+" and
    // blank text give nullopt.
    if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
    return fromBinary(v);
}

}  // namespace eng
