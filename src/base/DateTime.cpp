/*
 * Converts between a millisecond count and calendar fields, and writes those fields out by a
 * pattern. The count is of the civil reading, so the field getters and the arithmetic work on it
 * directly, and only the conversions between local time and UTC ask TimeZone. Every getter splits
 * the count with floor division, which keeps times before 1970 right.
 */
#include "base/DateTime.h"

#include "base/Clocks.h"
#include "base/TimeZone.h"

#include <fmt/format.h>

namespace base {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;

// Rounds toward minus infinity where plain division rounds toward zero: -1 ms belongs to day -1,
// not to day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a proleptic Gregorian date, and back (the era-based method).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day at the end; January and February
    // belong to the year before.
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // Day of the March-based year, 0 for 1 March. The 153 / 5 term gives the days before the
    // month: for April, (153 + 2) / 5 = 31.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term serves the era's final day:
    // doe 146096 gives 145999 / 365 = 399, where without it the result would be 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Month index 0 is March, so 10 and 11 are January and February, which the return moves into
    // the next calendar year.
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {era * 400 + yoe + (m <= 2), m, d};
}

// One field, at least two digits wide when its letter is doubled.
void Number(std::string& out, int value, std::size_t run) {
    if (run >= 2) fmt::format_to(std::back_inserter(out), "{:02}", value);
    else fmt::format_to(std::back_inserter(out), "{}", value);
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    std::int64_t days = DaysFromCivil(year, month, day);
    // Day and time fields are not range-checked; an excess carries over, so hour 25 becomes 01:00
    // of the next day.
    std::int64_t ms = days * kDayMs + ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    return DateTime(ms, kind);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) { return DateTime(seconds * 1000, DateTimeKind::Utc); }
DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return DateTime(milliseconds, DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() { return FromUnixMilliseconds(Clocks::WallUnixMilliseconds()); }
DateTime DateTime::Now() { return UtcNow().ToLocal(); }

std::int64_t DateTime::ToUnixMilliseconds() const {
    if (kind_ == DateTimeKind::Utc) return civil_;
    // The zone works in whole seconds, so the milliseconds are set aside and added back. Flooring
    // keeps them in 0..999: -1 ms splits into second -1 and 999 ms.
    std::int64_t seconds = FloorDiv(civil_, 1000);
    return TimeZone::LocalToUnix(seconds) * 1000 + (civil_ - seconds * 1000);
}

std::int64_t DateTime::ToUnixSeconds() const { return FloorDiv(ToUnixMilliseconds(), 1000); }

DateTime DateTime::ToUtc() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ToUnixMilliseconds(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocal() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // The offset is looked up by the UTC instant, which civil_ holds here because a local value
    // has already returned.
    std::int64_t offset = TimeZone::OffsetSecondsAt(FloorDiv(civil_, 1000));
    return DateTime(civil_ + offset * 1000, DateTimeKind::Local);
}

int DateTime::Year() const { return static_cast<int>(CivilFromDays(FloorDiv(civil_, kDayMs)).year); }
int DateTime::Month() const { return CivilFromDays(FloorDiv(civil_, kDayMs)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(civil_, kDayMs)).day; }
// Time since the start of the day: -1 ms lies 86,399,999 ms into day -1, which gives hour 23.
int DateTime::Hour() const { return static_cast<int>((civil_ - FloorDiv(civil_, kDayMs) * kDayMs) / 3'600'000); }
int DateTime::Minute() const { return static_cast<int>((civil_ - FloorDiv(civil_, 3'600'000) * 3'600'000) / 60'000); }
int DateTime::Second() const { return static_cast<int>((civil_ - FloorDiv(civil_, 60'000) * 60'000) / 1000); }
int DateTime::Millisecond() const { return static_cast<int>(civil_ - FloorDiv(civil_, 1000) * 1000); }

int DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    std::int64_t days = FloorDiv(civil_, kDayMs);
    // The 4 is Thursday with Sunday as 0, and the 7 makes up for a negative remainder: day -1
    // gives (-1 + 7 + 4) % 7 = 3, a Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

int DateTime::DayOfYear() const {
    std::int64_t days = FloorDiv(civil_, kDayMs);
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::Date() const { return DateTime(FloorDiv(civil_, kDayMs) * kDayMs, kind_); }

DateTime DateTime::AddMilliseconds(std::int64_t milliseconds) const {
    // No zone is consulted, so a day added to a local time keeps its clock reading even across a
    // daylight saving change.
    return DateTime(civil_ + milliseconds, kind_);
}

std::string DateTime::Format(std::string_view pattern) const {
    Civil date = CivilFromDays(FloorDiv(civil_, kDayMs));
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // The length of a run of equal characters selects the form of the field, so "MM" is one
        // field and not two.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        switch (c) {
            case 'y':
                // Runs shorter than four print the last two digits, so 2024 gives "24" for y, yy
                // and yyy alike.
                if (run >= 4) out += fmt::format("{:04}", date.year);
                else out += fmt::format("{:02}", date.year % 100);
                break;
            case 'M': Number(out, date.month, run); break;
            case 'd': Number(out, date.day, run); break;
            case 'H': Number(out, Hour(), run); break;
            case 'm': Number(out, Minute(), run); break;
            case 's': Number(out, Second(), run); break;
            case 'f': {
                std::string digits = fmt::format("{:03}", Millisecond());
                // Digits are cut, not rounded: 45 ms is "045", so f gives "0" and ff "04". Places
                // past the third are filled with zeros.
                out += digits.substr(0, std::min<std::size_t>(run, 3));
                if (run > 3) out += std::string(run - 3, '0');
                break;
            }
            case '\'': {
                std::size_t end = pattern.find('\'', i + 1);
                // An unclosed quote makes the rest of the pattern literal, and the index then
                // passes the end and stops the loop.
                if (end == std::string_view::npos) end = pattern.size();
                out += pattern.substr(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            case '\\':
                // A backslash at the very end of the pattern prints nothing.
                if (i + 1 < pattern.size()) out += pattern[i + 1];
                i += 2;
                continue;
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

}  // namespace base
