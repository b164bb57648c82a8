#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

enum class DateTimeKind { Utc, Local };

// A civil date and time to the millisecond, in UTC or in the device's local zone (TimeZone),
// as game time, log lines and notifications use it. Arithmetic is on the civil reading; the kind
// only matters when converting. Years 1 to 9999 of the proleptic Gregorian calendar.
class DateTime {
public:
    DateTime() = default;  // 1970-01-01 00:00:00.000 UTC
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, DateTimeKind kind = DateTimeKind::Utc);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    // The device clock (Clocks' wall clock) read in UTC and in the local zone.
    static DateTime UtcNow();
    static DateTime Now();

    DateTimeKind Kind() const { return kind_; }
    // A local reading goes through the zone; Unix seconds are truncated toward minus infinity.
    std::int64_t ToUnixMilliseconds() const;
    std::int64_t ToUnixSeconds() const;
    DateTime ToUtc() const;
    DateTime ToLocal() const;

    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    int DayOfYear() const;  // 1..366

    DateTime Date() const;  // midnight of the same day, same kind
    DateTime AddDays(std::int64_t days) const { return AddMilliseconds(days * 86'400'000); }
    DateTime AddHours(std::int64_t hours) const { return AddMilliseconds(hours * 3'600'000); }
    DateTime AddMinutes(std::int64_t minutes) const { return AddMilliseconds(minutes * 60'000); }
    DateTime AddSeconds(std::int64_t seconds) const { return AddMilliseconds(seconds * 1000); }
    DateTime AddMilliseconds(std::int64_t milliseconds) const;

    // Milliseconds from other to this, on the civil readings (kinds are not converted).
    std::int64_t MillisecondsSince(const DateTime& other) const { return civil_ - other.civil_; }
    std::int64_t CivilMilliseconds() const { return civil_; }

    // Patterns of yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss, s, fff, ff, f; 'quoted' text and
    // \x are literal, as is any other character: "HH:mm:ss.fff", "yyyy-MM-dd".
    std::string Format(std::string_view pattern) const;

    // Compares the civil readings, as arithmetic does.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.civil_ == b.civil_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.civil_ <=> b.civil_; }

private:
    DateTime(std::int64_t civil, DateTimeKind kind) : civil_(civil), kind_(kind) {}

    std::int64_t civil_ = 0;  // milliseconds since 1970-01-01 00:00 of its own kind's reading
    DateTimeKind kind_ = DateTimeKind::Utc;
};

}  // namespace base
