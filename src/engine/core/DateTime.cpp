/*
 * Implements time arithmetic on 64-bit counts of 100 ns ticks and converts between ticks, calendar
 * dates, Unix seconds and ISO 8601 text. Calendar work goes through day numbers relative to 1970,
 * shifted by a constant to the tick origin in year 1. Values built from a tick count pass one
 * range check in the DateTime constructor, while calendar fields are validated before they are
 * converted. Sums, differences and conversions from double are tested for overflow first, so a
 * result that does not fit throws instead of wrapping.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

// Equals UnixEpochTicks / TicksPerDay; the two constants must agree.
constexpr int64_t DaysFrom0001To1970 = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (era-based, exact for every year).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, so a leap day falls at the end of the year and does not shift
    // the months after it. January and February belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // Subtracting 399 first makes the truncating division round down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // (153 * n + 2) / 5 is the number of days before month n counted from March: 31 for April (n =
    // 1), 61 for May (n = 2).
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years, and 719468 moves day 0 from 0000-03-01 to
    // 1970-01-01. For 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

constexpr Civil CivilFromDays(int64_t z)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. The last term matters on the final day of an
    // era: for doe 146096 it gives 145999 / 365 = 399, where 146000 would give year 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula: doy 306 gives mp 10, which is January, and day 306 - 306 + 1 = 1.
    // January and February then get the year raised by one again.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

constexpr bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int DaysInMonth(int y, int m)
{
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

bool ValidDate(int year, int month, int day, int hour, int minute, int second)
{
    // The month is tested before DaysInMonth is called, because that function indexes its table
    // with it.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

int64_t TicksOf(int year, int month, int day, int hour, int minute, int second)
{
    // Expects fields that ValidDate has accepted. The products are 64-bit because the TimeSpan
    // constants are.
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                         DaysFrom0001To1970;
    return days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond;
}

int64_t CheckedTicks(int64_t ticks)
{
    if (ticks < 0 || ticks > DateTime::MaxTicks) {
        throw std::out_of_range("The date-time is outside the representable range");
    }
    return ticks;
}

int64_t AddChecked(int64_t a, int64_t b)
{
    int64_t result;
    // Detects the overflow without performing it, as signed overflow is undefined behaviour.
    if (__builtin_add_overflow(a, b, &result)) {
        throw std::out_of_range("The time value overflows");
    }
    return result;
}

int64_t RoundToTicks(double value, double ticksPerUnit)
{
    // Halves round away from zero. NaN fails both comparisons below, so the negated test throws
    // for it too, before a cast that would be undefined.
    const double ticks = std::round(value * ticksPerUnit);
    // 2^63 is exactly representable, so the comparison is exact at the edge.
    if (!(ticks >= -9223372036854775808.0 && ticks < 9223372036854775808.0)) {
        throw std::out_of_range("The time value overflows");
    }
    return static_cast<int64_t>(ticks);
}

// Ticks are never negative in a DateTime, so the truncating division gives the right day.
Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay - DaysFrom0001To1970); }

void AppendDigits(std::string& out, int64_t value, int width)
{
    char buf[20];
    // Fills from the right, padding with zeros: 7 at width 4 gives "0007". The value must not be
    // negative, and digits beyond the width are lost.
    for (int i = width - 1; i >= 0; --i) {
        buf[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(buf, static_cast<size_t>(width));
}

bool ParseDigits(std::string_view text, size_t pos, size_t count, int& value)
{
    if (pos + count > text.size()) {
        return false;
    }
    // On failure value may hold a partial number, so callers must use it only after true.
    value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return true;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return TimeSpan(RoundToTicks(seconds, TicksPerSecond)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return TimeSpan(RoundToTicks(minutes, TicksPerMinute)); }
TimeSpan TimeSpan::FromHours(double hours) { return TimeSpan(RoundToTicks(hours, TicksPerHour)); }
TimeSpan TimeSpan::FromDays(double days) { return TimeSpan(RoundToTicks(days, TicksPerDay)); }

TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(AddChecked(ticks, other.ticks)); }

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    int64_t result;
    // Not written as adding the negated span, because the smallest int64 has no positive
    // counterpart.
    if (__builtin_sub_overflow(ticks, other.ticks, &result)) {
        throw std::out_of_range("The time value overflows");
    }
    return TimeSpan(result);
}

DateTime::DateTime(int64_t ticks) : ticks(CheckedTicks(ticks)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    if (!ValidDate(year, month, day, hour, minute, second)) {
        throw std::out_of_range("The date or time of day does not exist");
    }
    ticks = TicksOf(year, month, day, hour, minute, second);
}

DateTime DateTime::UtcNow()
{
    using namespace std::chrono;
    // Converts the clock's own period to 100 ns ticks, truncating anything finer.
    const auto sinceEpoch = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(
        system_clock::now().time_since_epoch());
    return DateTime(UnixEpochTicks + sinceEpoch.count());
}

DateTime DateTime::FromUnixSeconds(int64_t seconds)
{
    // Bounds the input before the multiplication below, which could otherwise overflow.
    constexpr int64_t minSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t maxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < minSeconds || seconds > maxSeconds) {
        throw std::out_of_range("The date-time is outside the representable range");
    }
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond);
}

int64_t DateTime::ToUnixSeconds() const
{
    const int64_t t = ticks - UnixEpochTicks;
    const int64_t s = t / TimeSpan::TicksPerSecond;
    // Division truncates toward zero, so a negative remainder needs one second less: one tick
    // before 1970 gives s = 0 and a result of -1.
    return t % TimeSpan::TicksPerSecond < 0 ? s - 1 : s;
}

int DateTime::Year() const { return CivilOf(ticks).year; }
int DateTime::Month() const { return CivilOf(ticks).month; }
int DateTime::Day() const { return CivilOf(ticks).day; }

// Two checks apply: AddChecked catches int64 overflow, then the constructor rejects a sum outside
// the DateTime range.
DateTime DateTime::AddTicks(int64_t value) const { return DateTime(AddChecked(ticks, value)); }
DateTime DateTime::AddSeconds(double value) const { return AddTicks(RoundToTicks(value, TimeSpan::TicksPerSecond)); }
DateTime DateTime::AddDays(double value) const { return AddTicks(RoundToTicks(value, TimeSpan::TicksPerDay)); }

DateTime DateTime::operator-(TimeSpan value) const
{
    int64_t result;
    if (__builtin_sub_overflow(ticks, value.Ticks(), &result)) {
        throw std::out_of_range("The date-time is outside the representable range");
    }
    return DateTime(result);
}

std::string DateTime::ToIso8601() const
{
    const Civil c = CivilOf(ticks);
    std::string out;
    // The exact length of the result, since every field has a fixed width.
    out.reserve(28);
    AppendDigits(out, c.year, 4);
    out += '-';
    AppendDigits(out, c.month, 2);
    out += '-';
    AppendDigits(out, c.day, 2);
    out += 'T';
    AppendDigits(out, Hour(), 2);
    out += ':';
    AppendDigits(out, Minute(), 2);
    out += ':';
    AppendDigits(out, Second(), 2);
    out += '.';
    AppendDigits(out, ticks % TimeSpan::TicksPerSecond, 7);
    out += 'Z';
    return out;
}

bool DateTime::TryParseIso8601(std::string_view text, DateTime& into)
{
    int year, month, day, hour, minute, second;
    // 20 characters is the shortest accepted form, without a fraction. This test comes before the
    // fixed positions are indexed.
    if (!ParseDigits(text, 0, 4, year) || text.size() < 20 || text[4] != '-' || !ParseDigits(text, 5, 2, month) ||
        text[7] != '-' || !ParseDigits(text, 8, 2, day) || text[10] != 'T' || !ParseDigits(text, 11, 2, hour) ||
        text[13] != ':' || !ParseDigits(text, 14, 2, minute) || text[16] != ':' ||
        !ParseDigits(text, 17, 2, second)) {
        return false;
    }
    size_t pos = 19;
    int64_t fraction = 0;
    if (text[pos] == '.') {
        ++pos;
        const size_t first = pos;
        // Tick value of the first fractional digit: ".25" gives 2 * 1,000,000 + 5 * 100,000 =
        // 2,500,000. After seven digits the scale is 0, so further digits add nothing.
        int scale = 1'000'000;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            fraction += (text[pos] - '0') * scale;
            scale /= 10;
            ++pos;
        }
        if (pos == first) {
            return false;
        }
    }
    // The Z must be the last character. Testing the length first also keeps text[pos] in bounds
    // when the fraction runs to the end.
    if (pos + 1 != text.size() || text[pos] != 'Z' || !ValidDate(year, month, day, hour, minute, second)) {
        return false;
    }
    into = DateTime(TicksOf(year, month, day, hour, minute, second) + fraction);
    return true;
}

} // namespace Engine
