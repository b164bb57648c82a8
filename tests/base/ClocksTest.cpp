/*
 * Checks manual clocks standing in for the system ones, conversion between Unix time and civil
 * fields, and conversion between UTC and a named local zone. The clocks and the zone are shared by
 * the whole process, so tests that change them must put them back: the zone tests do it through
 * their fixture, the first clock test with its own ResetAll. Most conversions are checked in both
 * directions, except where a local reading stands for two instants.
 */
#include "base/Clocks.h"
#include "base/DateTime.h"
#include "base/ManualClock.h"
#include "base/TimeZone.h"

#include <gtest/gtest.h>

namespace {

// Puts the zone and the wall clock back whatever a test did.
struct DateTimeZone : ::testing::Test {
    void TearDown() override {
        base::TimeZone::SetLocal("");
        base::Clocks::ResetAll();
    }
};

using base::DateTime;
using base::DateTimeKind;

TEST(Clocks, ManualClocksReplaceTheSystemOnes) {
    // ManualClock counts microseconds, so the last three digits, 456, drop out of the millisecond
    // reading below.
    auto wall = std::make_shared<base::ManualClock>(1'704'067'200'123'456);
    auto up = std::make_shared<base::ManualClock>();
    base::Clocks::Set(base::ClockKind::Wall, wall);
    base::Clocks::Set(base::ClockKind::UpTime, up);
    EXPECT_EQ(base::Clocks::WallUnixMilliseconds(), 1'704'067'200'123);
    up->AdvanceSeconds(2.5);
    EXPECT_EQ(base::Clocks::UpTimeMilliseconds(), 2500);
    EXPECT_EQ(DateTime::UtcNow().Format("yyyy-MM-dd HH:mm:ss.fff"), "2024-01-01 00:00:00.123");
    base::Clocks::ResetAll();
    // Compares against the start of 2024, which holds on any machine whose date is set correctly.
    EXPECT_GT(base::Clocks::WallUnixMilliseconds(), 1'704'067'200'000);
    EXPECT_GT(base::Clocks::UpTimeMilliseconds(), 0);
}

TEST(DateTime, CivilFieldsAndUnixTime) {
    struct Case {
        std::int64_t unixMs;
        const char* text;  // yyyy-MM-dd HH:mm:ss.fff
        int dayOfWeek;
        int dayOfYear;
    };
    // Weekdays count from Sunday as 0, so Thursday 1970-01-01 is 4; days of the year count from 1,
    // so 29 February is 31 + 29 = 60. The -1 row must fall into the previous day.
    const Case cases[] = {
        {0, "1970-01-01 00:00:00.000", 4, 1},
        {-1, "1969-12-31 23:59:59.999", 3, 365},
        {951'782'400'000, "2000-02-29 00:00:00.000", 2, 60},
        {1'709'769'599'999, "2024-03-06 23:59:59.999", 3, 66},
        {4'102'444'800'000, "2100-01-01 00:00:00.000", 5, 1},
        {-62'135'596'800'000, "0001-01-01 00:00:00.000", 1, 1},
    };
    for (const auto& c : cases) {
        DateTime t = DateTime::FromUnixMilliseconds(c.unixMs);
        EXPECT_EQ(t.Format("yyyy-MM-dd HH:mm:ss.fff"), c.text);
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << c.text;
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << c.text;
        DateTime back = DateTime::FromCivil(t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second(),
                                            t.Millisecond());
        EXPECT_EQ(back.ToUnixMilliseconds(), c.unixMs);
    }
    // Seconds round down, not towards zero: -1 ms lies in second -1.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToUnixSeconds(), -1);
    DateTime t = DateTime::FromCivil(2024, 3, 2, 4, 59, 59);
    EXPECT_EQ(t.AddSeconds(1).Format("d/M H:m:s"), "2/3 5:0:0");
    // 04:59:59 less five hours is 23:59:59 on 1 March; Date then drops the time of day.
    EXPECT_EQ(t.AddHours(-5).Date().Format("yyyy-MM-dd HH:mm"), "2024-03-01 00:00");
    // Quoted text and a character after a backslash are copied as they stand, so this h isn't read
    // as an hour.
    EXPECT_EQ(t.Format("'at' HH\\h yy"), "at 04h 24");
    EXPECT_EQ(t.AddDays(1).MillisecondsSince(t), 86'400'000);
}

TEST_F(DateTimeZone, BerlinSummerAndWinter) {
    base::TimeZone::SetLocal("Europe/Berlin");
    struct Case {
        DateTime utc;
        const char* local;
        std::int64_t offset;
        bool repeated = false;  // the hour the clock falls back reads twice
    };
    // Berlin changes its clocks at 01:00 UTC, so the paired rows sit one minute apart on either
    // side: 00:59 reads 01:59 in March, and 01:00 reads 03:00.
    const Case cases[] = {
        {DateTime::FromCivil(2024, 1, 15, 12, 0), "2024-01-15 13:00", 3600},
        {DateTime::FromCivil(2024, 7, 15, 12, 0), "2024-07-15 14:00", 7200},
        {DateTime::FromCivil(2024, 3, 31, 0, 59), "2024-03-31 01:59", 3600},  // just before the change
        {DateTime::FromCivil(2024, 3, 31, 1, 0), "2024-03-31 03:00", 7200},
        {DateTime::FromCivil(2024, 10, 27, 0, 59), "2024-10-27 02:59", 7200, true},
        {DateTime::FromCivil(2024, 10, 27, 1, 0), "2024-10-27 02:00", 3600},
    };
    for (const auto& c : cases) {
        DateTime local = c.utc.ToLocal();
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.Format("yyyy-MM-dd HH:mm"), c.local);
        // MillisecondsSince subtracts the readings, not the instants, so local minus UTC gives the
        // zone's offset: 13:00 less 12:00 is 3600 s.
        EXPECT_EQ(local.MillisecondsSince(c.utc), c.offset * 1000);
        // Going back would fail here: 02:59 is taken as standard time and gives 01:59 UTC, not the
        // 00:59 it came from.
        if (c.repeated) continue;
        EXPECT_EQ(local.ToUtc(), c.utc);
        EXPECT_EQ(local.ToUnixSeconds(), c.utc.ToUnixSeconds());
    }
    // A repeated reading is taken as standard time, a skipped one with the earlier offset.
    auto utcOf = [](int month, int day, int hour, int minute) {
        return DateTime::FromCivil(2024, month, day, hour, minute, 0, 0, DateTimeKind::Local).ToUtc();
    };
    EXPECT_EQ(utcOf(10, 27, 2, 59), DateTime::FromCivil(2024, 10, 27, 1, 59));
    EXPECT_EQ(utcOf(3, 31, 2, 30), DateTime::FromCivil(2024, 3, 31, 1, 30));
    // The base of the device clock: 1970-01-01 00:00 UTC read in Berlin.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToLocal().Format("yyyy-MM-dd HH:mm"), "1970-01-01 01:00");

    auto wall = std::make_shared<base::ManualClock>(DateTime::FromCivil(2024, 7, 1, 10, 0).ToUnixMilliseconds() * 1000);
    base::Clocks::Set(base::ClockKind::Wall, wall);
    EXPECT_EQ(DateTime::Now().Format("HH:mm:ss.fff"), "12:00:00.000");
    // Today's reading is 7200 s ahead of UTC and the 1970 one 3600 s, so their difference exceeds
    // Unix time by 3600.
    EXPECT_EQ(DateTime::Now().MillisecondsSince(DateTime::FromUnixSeconds(0).ToLocal()) / 1000,
              DateTime::UtcNow().ToUnixSeconds() + 3600);
}

TEST_F(DateTimeZone, UtcZoneChangesNothing) {
    base::TimeZone::SetLocal("UTC");
    DateTime t = DateTime::FromCivil(2024, 7, 15, 12, 0);
    EXPECT_EQ(t.ToLocal().MillisecondsSince(t), 0);
    EXPECT_EQ(base::TimeZone::Local(), "UTC");
}

}  // namespace
