/*
 * Checks a date type and a span type that both count ticks, ten million to the second, against the
 * calendar, Unix seconds, ISO 8601 text and JSON records. Most tests build a value from calendar
 * fields, then compare its tick count or text with a constant worked out independently. Failure
 * takes two forms: constructors and arithmetic throw std::out_of_range, while the text parser
 * returns false and leaves its output alone. The tests share no state, so they can run in any
 * order.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>

using namespace Engine;

namespace {

TEST(DateTime, CalendarFieldsMatchKnownInstants)
{
    // Tick 0 is the first instant of year 1. The last row is the last whole second of the range,
    // so it sits 9'999'999 ticks below MaxTicks, the final tick of that same second.
    const struct {
        int y, mo, d, h, mi, s;
        int64_t ticks;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, DateTime::UnixEpochTicks},
        {2000, 2, 29, 12, 30, 15, 630'874'242'150'000'000},
        {1900, 3, 1, 0, 0, 0, 599'317'056'000'000'000},
        {9999, 12, 31, 23, 59, 59, DateTime::MaxTicks - 9'999'999},
    };
    for (const auto& c : cases) {
        const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Ticks(), c.ticks) << c.y;
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
    }
}

TEST(DateTime, EveryDayOfTheRangeFollowsTheCalendar)
{
    // An independent day counter walks beside the type under test, so a wrong leap rule shows up
    // on the exact day it first matters. Day index 0 is 0001-01-01.
    int y = 1, m = 1, d = 1;
    const auto daysIn = [](int year, int month) {
        static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return month == 2 && leap ? 29 : days[month - 1];
    };
    // The bound is inclusive because MaxTicks lies inside the last day, so the division gives that
    // day's index.
    for (int64_t day = 0; day <= DateTime::MaxTicks / TimeSpan::TicksPerDay; ++day) {
        const DateTime t(day * TimeSpan::TicksPerDay);
        // ASSERT stops at the first wrong day; EXPECT would go on to report every later day that
        // had drifted as well.
        ASSERT_TRUE(t.Year() == y && t.Month() == m && t.Day() == d) << day;
        if (++d > daysIn(y, m)) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
    // The final pass checks 9999-12-31 and then rolls the counter over, so year 10000 proves that
    // the walk covered the whole range.
    EXPECT_EQ(y, 10000);
}

TEST(DateTime, NonexistentDatesAndOutOfRangeArithmeticThrow)
{
    // Each row breaks one rule. 1900 divides by 100 but not by 400, so it has no 29 February,
    // while 2000 divides by 400 and is accepted below.
    const int invalid[][6] = {{2023, 2, 29, 0, 0, 0}, {0, 1, 1, 0, 0, 0},   {10000, 1, 1, 0, 0, 0},
                              {2024, 13, 1, 0, 0, 0}, {2024, 4, 31, 0, 0, 0}, {2024, 1, 1, 24, 0, 0},
                              {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {1900, 2, 29, 0, 0, 0}};
    for (const auto& c : invalid) {
        EXPECT_THROW(DateTime(c[0], c[1], c[2], c[3], c[4], c[5]), std::out_of_range) << c[0] << "-" << c[1];
    }
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), std::out_of_range);
    // 1e300 seconds does not fit a 64-bit tick count, so the range has to be checked before the
    // double is converted to an integer.
    EXPECT_THROW(DateTime::MinValue().AddSeconds(1e300), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    // Year 1 starts at Unix second -62'135'596'800, so this is one second too early.
    EXPECT_THROW(DateTime::FromUnixSeconds(-62'135'596'801), std::out_of_range);
}

TEST(DateTime, ArithmeticAndTimeSpanComponents)
{
    const DateTime start(2026, 12, 31, 23, 59, 59);
    // Starting one second before the new year, 1.5 seconds lands on 2027-01-01 00:00:00.500, which
    // carries through every field at once.
    const DateTime later = start.AddSeconds(1.5);
    EXPECT_EQ(later.Year(), 2027);
    EXPECT_EQ(later.Month(), 1);
    EXPECT_EQ(later.Millisecond(), 500);
    EXPECT_EQ((later - start).Ticks(), 15'000'000);
    EXPECT_EQ(start.AddDays(-365).Year(), 2025);
    // A tick is 0.0000001 s. This adds 0.4 of a tick, which rounds to nothing; the next line adds
    // 0.6, which rounds up to one. Truncation would lose both.
    EXPECT_EQ(start.AddSeconds(0.00000004).Ticks(), start.Ticks());
    EXPECT_EQ(start.AddSeconds(0.00000006).Ticks(), start.Ticks() + 1);
    EXPECT_TRUE(start < later && later > start && start == DateTime(2026, 12, 31, 23, 59, 59));
    EXPECT_EQ(later - TimeSpan::FromSeconds(1.5), start);

    // 26 h 3 min 4.5 s splits into 1 day, 2 h, 3 min, 4 s and 500 ms. The component getters return
    // these remainders, while the Total getters return the entire span in one unit.
    const TimeSpan span = TimeSpan::FromSeconds(26 * 3600 + 3 * 60 + 4.5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 26 + 3 / 60.0 + 4.5 / 3600.0);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.5);

    const TimeSpan negative = -span;
    // Components of a negative span carry its sign, so minus 26 hours reads as -2 hours after the
    // day is taken out, not as 22.
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ((span + negative), TimeSpan::Zero());
}

TEST(DateTime, UnixSecondsRoundTripAndFloorBefore1970)
{
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(1'798'278'317), DateTime(2026, 12, 26, 9, 45, 17));
    EXPECT_EQ(DateTime(2026, 12, 26, 9, 45, 17).ToUnixSeconds(), 1'798'278'317);
    // Half a second before the epoch is -0.5 s. Flooring gives -1, where integer division of the
    // ticks would truncate to 0.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59).AddSeconds(0.5).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime::MinValue().ToUnixSeconds(), -62'135'596'800);
}

TEST(DateTime, UtcNowIsTheSystemClock)
{
    // Reading the clock on both sides keeps the test valid when a second ticks over between the
    // calls.
    const int64_t before = std::time(nullptr);
    const int64_t now = DateTime::UtcNow().ToUnixSeconds();
    const int64_t after = std::time(nullptr);
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

TEST(DateTimeIso, WritesSevenFractionalDigitsAndReadsBackToTheTick)
{
    const struct {
        DateTime value;
        const char* text;
    } cases[] = {
        {DateTime(2026, 12, 26, 9, 45, 17).AddTicks(1'234'567), "2026-12-26T09:45:17.1234567Z"},
        {DateTime::MinValue(), "0001-01-01T00:00:00.0000000Z"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999Z"},
        {DateTime(2024, 2, 29, 0, 0, 1).AddTicks(1), "2024-02-29T00:00:01.0000001Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToIso8601(), c.text);
        // The start value of 5 ticks differs from all the cases, so even the MinValue row fails if
        // the parser returns true without writing.
        DateTime back(5);
        ASSERT_TRUE(DateTime::TryParseIso8601(c.text, back)) << c.text;
        EXPECT_EQ(back.Ticks(), c.value.Ticks()) << c.text;
    }
}

TEST(DateTimeIso, AcceptsFewerOrMoreFractionalDigits)
{
    const DateTime base(2026, 12, 26, 9, 45, 17);
    const struct {
        const char* text;
        int64_t fraction;
    } cases[] = {
        {"2026-12-26T09:45:17Z", 0},
        {"2026-12-26T09:45:17.1Z", 1'000'000},
        {"2026-12-26T09:45:17.1234Z", 1'234'000},
        {"2026-12-26T09:45:17.123456789Z", 1'234'567},
    };
    // Missing digits count as zeros, so .1 is 1'000'000 ticks. Digits past the seventh are
    // dropped, not rounded: .123456789 gives 1'234'567, not 1'234'568.
    for (const auto& c : cases) {
        DateTime t;
        ASSERT_TRUE(DateTime::TryParseIso8601(c.text, t)) << c.text;
        EXPECT_EQ(t.Ticks(), base.Ticks() + c.fraction) << c.text;
    }
}

TEST(DateTimeIso, RejectsMalformedTextAndLeavesTheValue)
{
    const char* cases[] = {"",
                           "2026-12-26",
                           "2026-12-26T09:45:17",
                           "2026-12-26T09:45:17.Z",
                           "2026-12-26 09:45:17Z",
                           "2026-12-26T09:45:17.1Zx",
                           "2026-02-30T00:00:00Z",
                           "2026-12-26T24:00:00Z",
                           "0000-12-26T09:45:17Z",
                           "2026-12-26T09:45:17+00:00",
                           "2026-1-26T09:45:17Z",
                           "20261226T094517Z"};
    for (const char* text : cases) {
        // The 42 ticks show that a parse failing late, such as on the trailing x or on 30
        // February, has not already stored a partial result.
        DateTime t(42);
        EXPECT_FALSE(DateTime::TryParseIso8601(text, t)) << text;
        EXPECT_EQ(t.Ticks(), 42) << text;
    }
}

struct QuitRecord {
    DateTime QuitTime;
    ENGINE_FIELDS(QuitTime)
};

TEST(DateTimeIso, RecordFieldIsIsoTextAndMissingMemberIsMinValue)
{
    const QuitRecord record{DateTime(2026, 12, 26, 9, 45, 17).AddTicks(1'234'567)};
    EXPECT_EQ(Json::Write(record), R"({"QuitTime":"2026-12-26T09:45:17.1234567Z"})");
    QuitRecord back;
    ASSERT_TRUE(Json::Read(Json::Write(record), back));
    EXPECT_EQ(back.QuitTime, record.QuitTime);

    QuitRecord empty;
    ASSERT_TRUE(Json::Read("{}", empty));
    EXPECT_EQ(empty.QuitTime, DateTime::MinValue());
    // A bare number is not accepted as a time, even one that would be a valid tick count. The read
    // still succeeds and the field keeps its value.
    ASSERT_TRUE(Json::Read(R"({"QuitTime":638000000000000000})", empty));
    EXPECT_EQ(empty.QuitTime, DateTime::MinValue());
}

} // namespace
