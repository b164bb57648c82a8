/*
 * Checks game time against two manual clocks, the wall clock that a player can change and the up
 * time since boot. The tests move the clocks together or apart, feed in NTP, backend or stored
 * times, and read back server time, stable time and calendar dates. The fixture counts the events
 * for available and bad network time. Preferences carry the developer's shift and the stored
 * offsets across a simulated app restart. The order of calls matters, since the first network time
 * sets the base for what follows.
 */
#include "CoreFixture.h"

#include "base/DateTime.h"
#include "base/Preferences.h"
#include "base/TimeZone.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/TimeEvents.h"
#include "game/core/time/QNewTimeUtils.h"

namespace coretest {
namespace {

using base::DateTime;

class GameTime : public CoreFixture {
protected:
    GameTime() {
        QEventManager::Instance()->Listen<GameEvents::NetworkTimeAvailable>([this](auto*) { ++available_; });
        QEventManager::Instance()->Listen<GameEvents::BI_BadTime>([this](auto*) { ++badTimes_; });
    }

    // Moves the wall clock alone, as when someone changes the device's time; milliseconds become
    // the microseconds the clock counts in.
    void SetWall(const DateTime& utc) { wall_->Set(utc.ToUnixMilliseconds() * 1000); }
    // Models real time passing, in which both clocks gain the same amount.
    void AdvanceBoth(std::int64_t seconds) {
        wall_->Advance(seconds * 1'000'000);
        upTime_->Advance(seconds * 1'000'000);
    }
    // The app ends and starts again: class state is gone, preferences stay.
    void RestartApp() { QNewTimeUtils::ResetForTests(); }
    base::Preferences& Prefs() { return base::Preferences::Shared(); }

    int available_ = 0;
    int badTimes_ = 0;
};

TEST_F(GameTime, TheGameDayTurnsAtFiveUtc) {
    base::TimeZone::SetLocal("Europe/Berlin");
    SetWall(DateTime::FromCivil(2024, 3, 2, 4, 59, 59));
    // One second before five the game day is still 1 March, although the calendar says 2 March. At
    // exactly 05:00:00 the new day has begun and the next refresh is a full day away.
    EXPECT_EQ(QNewTimeUtils::TimeToDateInt(QNewTimeUtils::GetRefreshDataTime()), 20240301);
    DateTime next = QNewTimeUtils::GetNextRefreshTimeInLocalZone();
    EXPECT_EQ(next.ToUtc(), DateTime::FromCivil(2024, 3, 2, 5, 0, 0));
    EXPECT_EQ(next.Hour(), 6);  // Berlin in winter

    SetWall(DateTime::FromCivil(2024, 3, 2, 5, 0, 0));
    EXPECT_EQ(QNewTimeUtils::TimeToDateInt(QNewTimeUtils::GetRefreshDataTime()), 20240302);
    EXPECT_EQ(QNewTimeUtils::GetNextRefreshTimeInLocalZone().ToUtc(), DateTime::FromCivil(2024, 3, 3, 5, 0, 0));
}

TEST_F(GameTime, WeeksAndDates) {
    // The week runs from Monday to Sunday: Wednesday the 6th and Saturday the 9th both lead to
    // Sunday the 10th, and a Sunday gives itself. The time of day is kept, here 10:30.
    DateTime wednesday = DateTime::FromCivil(2024, 3, 6, 10, 30);
    EXPECT_EQ(QNewTimeUtils::GetSundayOfTheWeek(wednesday), DateTime::FromCivil(2024, 3, 10, 10, 30));
    DateTime sunday = DateTime::FromCivil(2024, 3, 10);
    EXPECT_EQ(QNewTimeUtils::GetSundayOfTheWeek(sunday), sunday);
    EXPECT_EQ(QNewTimeUtils::GetSundayOfTheWeek(DateTime::FromCivil(2024, 3, 9)), sunday);
    EXPECT_EQ(QNewTimeUtils::TimeToDateInt(DateTime::FromCivil(2024, 3, 7)), 20240307);
}

TEST_F(GameTime, BeforeAnyNetworkTimeServerTimeIsTheDeviceClockPlusTheShift) {
    EXPECT_FALSE(QNewTimeUtils::isTimeValid());
    EXPECT_EQ(QNewTimeUtils::GetServerTime(), 1'704'067'200);
    Prefs().SetInt(QNewTimeUtils::KEY_SERVER_TIME_OFFSET, 90);
    EXPECT_EQ(QNewTimeUtils::GetServerTime(), 1'704'067'290);  // read again on every call
}

TEST_F(GameTime, ABackendTimeMustBeSixtyOneSecondsOffToReanchor) {
    QNewTimeUtils::SyncServerTime(2'000'000'000);
    EXPECT_TRUE(QNewTimeUtils::isTimeValid());
    EXPECT_EQ(QNewTimeUtils::timeSlot(), "backend");
    EXPECT_EQ(available_, 1);
    AdvanceBoth(10);
    EXPECT_EQ(QNewTimeUtils::GetServerTime(), 2'000'000'010);

    // The developer's shift counts in the comparison: 60 s away from the shifted clock.
    Prefs().SetInt(QNewTimeUtils::KEY_SERVER_TIME_OFFSET, 30);
    QNewTimeUtils::SyncServerTime(2'000'000'040 + 60);
    EXPECT_EQ(badTimes_, 0);
    EXPECT_EQ(QNewTimeUtils::GetServerTime(), 2'000'000'040);

    // At 61 s apart the backend's time becomes the new base and one bad-time event is raised. The
    // shift of 30 is added on top again: 2,000,000,101 + 30 = 2,000,000,131.
    QNewTimeUtils::SyncServerTime(2'000'000'040 + 61);
    EXPECT_EQ(badTimes_, 1);
    EXPECT_EQ(QNewTimeUtils::GetServerTime(), 2'000'000'101 + 30);
    EXPECT_EQ(QNewTimeUtils::timeSlot(), "backend");

    // A network time is already held, so this NTP value is dropped however far off it is, and no
    // second event announces network time.
    QNewTimeUtils::SyncNtpTime(1'000);
    EXPECT_EQ(QNewTimeUtils::GetServerTime(), 2'000'000'131);
    EXPECT_EQ(available_, 1);
}

TEST_F(GameTime, ASecondNetworkTimeIsIgnored) {
    QNewTimeUtils::SyncNtpTime(1'800'000'000);
    QNewTimeUtils::SyncNtpTime(1'900'000'000);
    EXPECT_EQ(QNewTimeUtils::timeSlot(), "ntp");
    EXPECT_EQ(QNewTimeUtils::GetServerTime(), 1'800'000'000);
    EXPECT_EQ(available_, 1);
}

TEST_F(GameTime, StableTimeSurvivesAnAppRestartWithTheClockSetBack) {
    std::int64_t stable = QNewTimeUtils::GetLocalStableTime();
    EXPECT_EQ(stable, 1'704'067'200);  // first start: the device clock
    AdvanceBoth(100);
    RestartApp();
    // Only the wall clock goes back a day. Up time kept its 100 s, and the stable time follows it
    // across the app restart.
    wall_->Advance(-86'400LL * 1'000'000);
    EXPECT_EQ(QNewTimeUtils::GetLocalStableTime(), stable + 100);
}

TEST_F(GameTime, ADeviceRestartRebasesAndTheNextServerTimePullsItForward) {
    QNewTimeUtils::SyncNtpTime(1'704'067'200);  // stores stable minus server: 0
    AdvanceBoth(500);
    // The device restarts with its clock a day behind.
    RestartApp();
    // Up time drops from 4,100 s to 20 s, as at a boot, so it can no longer bridge the gap. Stable
    // time then starts from the wall clock, 1,704,067,700 - 86,400 = 1,703,981,300, until the
    // server time lifts it by the missing day.
    upTime_->Set(20LL * 1'000'000);
    wall_->Advance(-86'400LL * 1'000'000);
    std::int64_t rebased = QNewTimeUtils::GetLocalStableTime();
    EXPECT_EQ(rebased, 1'704'067'700 - 86'400);
    QNewTimeUtils::SyncServerTime(1'704'067'700);
    EXPECT_EQ(QNewTimeUtils::GetLocalStableTime(), 1'704'067'700);
    EXPECT_TRUE(log_->Contains("[TIME] correct local time by server"));
    EXPECT_EQ(Prefs().GetInt(QNewTimeUtils::Key_SERVERLOCALOFFEST), 0);
}

TEST_F(GameTime, TheStoredRecordTimeCorrectsOnlyMoreThanAnHourAhead) {
    std::int64_t stable = QNewTimeUtils::GetLocalStableTime();
    // 3,000 s ahead is within the hour and changes nothing; the 5,000 s below exceed 3,600 and are
    // taken over.
    QNewTimeUtils::CheckLocalStableTimeByStorage(stable + 3000);
    EXPECT_EQ(QNewTimeUtils::GetLocalStableTime(), stable);
    QNewTimeUtils::CheckLocalStableTimeByStorage(stable + 5000);
    EXPECT_EQ(QNewTimeUtils::GetLocalStableTime(), stable + 5000);
    EXPECT_TRUE(log_->Contains("[TIME] correct local time by storage"));
    // A stored time behind the stable time does not pull it back.
    QNewTimeUtils::CheckLocalStableTimeByStorage(0);
    EXPECT_EQ(QNewTimeUtils::GetLocalStableTime(), stable + 5000);
}

TEST_F(GameTime, TheDeveloperShiftMovesBothClocks) {
    QNewTimeUtils::SyncNtpTime(1'800'000'000);
    std::int64_t server = QNewTimeUtils::GetServerTime();
    std::int64_t stable = QNewTimeUtils::GetLocalStableTime();
    // The arguments are days and seconds: 86,400 + 30 = 86,430. The second call takes 30 off the
    // stored sum and leaves 86,400.
    QNewTimeUtils::SetTimeOffest(1, 30);
    EXPECT_EQ(QNewTimeUtils::GetServerTime(), server + 86'430);
    EXPECT_EQ(QNewTimeUtils::GetLocalStableTime(), stable + 86'430);
    QNewTimeUtils::SetTimeOffest(0, -30);  // adds to what is stored
    EXPECT_EQ(QNewTimeUtils::GetServerTime(), server + 86'400);
    EXPECT_EQ(Prefs().GetInt(QNewTimeUtils::KEY_SERVER_TIME_OFFSET), 86'400);
}

TEST_F(GameTime, LocalNowIsCountedFromLocalNineteenSeventy) {
    base::TimeZone::SetLocal("Europe/Berlin");
    SetWall(DateTime::FromCivil(2024, 7, 1, 12, 0, 0));
    std::int64_t unix = DateTime::FromCivil(2024, 7, 1, 12, 0, 0).ToUnixSeconds();
    // Noon UTC is 14:00 in Berlin in summer, while local 1970 began at 01:00, in winter time. The
    // two offsets of 2 h and 1 h leave one hour over.
    EXPECT_EQ(QNewTimeUtils::GetLocalNowTime(), unix + 3600);
    EXPECT_EQ(QNewTimeUtils::local1970().Hour(), 1);
    // In January both ends have the same one-hour offset, so the result equals plain Unix time.
    SetWall(DateTime::FromCivil(2024, 1, 15, 12, 0, 0));
    EXPECT_EQ(QNewTimeUtils::GetLocalNowTime(), DateTime::FromCivil(2024, 1, 15, 12, 0, 0).ToUnixSeconds());
}

}  // namespace
}  // namespace coretest
