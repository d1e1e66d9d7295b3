// Dates in ticks and the serialised local form points in time are stored in.
#include <gtest/gtest.h>

#include "engine/services/DateTime.h"

using namespace eng;

namespace {

// Checks date arithmetic first, then the clock that turns local times into a signed 64-bit number
// or its text and back. Ticks are 100 nanoseconds long and count from the start of year 1. The
// conversions depend on the clock's UTC offset, so each test that uses a clock sets it before
// anything else.
TEST(DateTimeTest, CivilFieldsAndTicks) {
    DateTime d(2026, 12, 22, 23, 5, 9, DateTimeKind::Utc);
    EXPECT_EQ(d.year(), 2026);
    EXPECT_EQ(d.month(), 12);
    EXPECT_EQ(d.day(), 22);
    EXPECT_EQ(d.hour(), 23);
    EXPECT_EQ(d.minute(), 5);
    EXPECT_EQ(d.second(), 9);
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc).ticks(), 621355968000000000LL);
    EXPECT_EQ(DateTime(1, 1, 1, 0, 0, 0, DateTimeKind::Utc).ticks(), 0);
    EXPECT_EQ(DateTime(2024, 3, 1).dayOfYear(), 61);  // leap year
    EXPECT_EQ(d.toString(), "2026-12-22 23:05:09");
}

TEST(DateTimeTest, SpansAndDifferences) {
    DateTime a(2026, 1, 1, 12, 0, 0);
    // One minute short of a day, so the total must stay below 24 hours, while a full day must
    // reach it.
    DateTime b = a.addHours(23).addMinutes(59);
    EXPECT_LT((b - a).totalHours(), 24.0);
    EXPECT_GE((a.addDays(1) - a).totalHours(), 24.0);
    TimeSpan s(1, 2, 3, 4);
    EXPECT_EQ(s.days(), 1);
    EXPECT_EQ(s.hours(), 2);
    EXPECT_EQ(s.minutes(), 3);
    EXPECT_EQ(s.seconds(), 4);
}

TEST(DateTimeTest, LocalBinaryFormMatchesTheStoredLayout) {
    Clock clock;
    clock.setUtcOffset(TimeSpan::fromHours(2));
    DateTime local(2026, 1, 1, 12, 0, 0, DateTimeKind::Local);
    int64_t bin = clock.toBinary(local);
    EXPECT_LT(bin, 0);  // bit 63 set
    // Noon at an offset of two hours is 10:00 UTC. The mask clears the top two bits, leaving the
    // UTC ticks.
    int64_t utcTicks = DateTime(2026, 1, 1, 10, 0, 0, DateTimeKind::Utc).ticks();
    EXPECT_EQ(bin & 0x3FFFFFFFFFFFFFFFLL, utcTicks);
    DateTime back = clock.fromBinary(bin);
    EXPECT_EQ(back.ticks(), local.ticks());
    EXPECT_EQ(back.kind(), DateTimeKind::Local);
    auto parsed = clock.parse(clock.serialise(local));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ticks(), local.ticks());
    EXPECT_FALSE(clock.parse("not a number"));
    EXPECT_FALSE(clock.parse(""));
}

TEST(DateTimeTest, LocalTimeBeforeOffsetWrapsThroughTheCeiling) {
    Clock clock;
    clock.setUtcOffset(TimeSpan::fromHours(5));
    DateTime early(0, DateTimeKind::Local);  // 0001-01-01 00:00 local is before UTC zero
    // Five hours before zero is -180000000000 ticks, which the 62-bit tick field cannot hold as a
    // negative number; the round trip must still give 0.
    int64_t bin = clock.toBinary(early);
    EXPECT_EQ(clock.fromBinary(bin).ticks(), 0);
}

TEST(DateTimeTest, ClockCanBeSetAndMoved) {
    Clock clock;
    clock.setUtcOffset(TimeSpan());
    clock.set(DateTime(2026, 5, 1, 8, 0, 0, DateTimeKind::Local));
    clock.advance(TimeSpan::fromHours(24));
    EXPECT_EQ(clock.now().day(), 2);
    EXPECT_EQ(clock.now().hour(), 8);
}

}  // namespace
