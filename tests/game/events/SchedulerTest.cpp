// The live-event scheduler over the game day: periods open and close by their rows, across the
// 05:00 UTC boundary, the newcomers' run, the level gate and missing server time.

#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "game/config/QTableManager.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/events/davi_shop/QDaviShopHelper.h"
#include "game/events/live/QEventControlLogic.h"
#include "game/events/live/QEventHelper.h"
#include "game/playerdata/QEventsData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QDaviShopData.h"
#include "game/ui/dialogs/QGameDialogBase.h"

namespace eventstest {
namespace {

using base::DateTime;
using Log = std::vector<std::string>;

// Checks a single event row against chosen moments. A test sets the row, moves the clock with Pass
// and compares the logged openings and closings.
class Schedule : public EventsFixture {
protected:
    // One row of the "event" table.
    void Row(const std::string& period, int duration, int minInterval, int needLevel = 1, int newer = 0,
             int openParam = 0) {
        // Replaces the whole table, so id 1 is the one event in play. For a weekly row openParam
        // picks the weekday, and 1 is Monday.
        LoadTable("event", R"([{"id": 1, "name": "shop", "type": "daviShop", "need_level": )" +
                               std::to_string(needLevel) + R"(, "min_interval": )" +
                               std::to_string(minInterval) + R"(, "period_type": ")" + period +
                               R"(", "isfornewer": )" + std::to_string(newer) + R"(, "open_param": )" +
                               std::to_string(openParam) + R"(, "duration": )" + std::to_string(duration) +
                               "}]");
    }
    // The first use of the scheduler also runs a pass as it wakes, so a test's first Pass checks
    // twice. An opening is still logged once, because the second check finds the period running.
    void Pass(const DateTime& utc, bool valid = true) {
        At(utc);
        Scheduler().CheckEvents(valid);
    }
    // Null until the event has opened for the first time; after a close the record stays, with its
    // state changed.
    EventData* Record() { return Player().eventsData().GetEventData(1); }
    bool IsOpen() { return Record() && Record()->state() == 1; }
};

// The game day runs from 05:00 to 05:00 UTC, and the period's unique id is the date on which that
// day began.
TEST_F(Schedule, ADailyRowBeginsOnePeriodEveryGameDayAtFiveUtc) {
    Row("day", 1, 0);
    At(DateTime::FromCivil(2024, 3, 5, 10, 0, 0));
    Scheduler();
    EXPECT_EQ(Take(), (Log{"open 1 new 20240305"}));
    EXPECT_EQ(Record()->StartTime(), DateTime::FromCivil(2024, 3, 5, 5, 0, 0).ToUnixSeconds());
    // At 10:00 the period that began at 05:00 has 24 - 5 = 19 hours left.
    EXPECT_DOUBLE_EQ(QEventHelper::GetEventRemainTime(EventName::DaviShop), 19 * 3600.0);

    Pass(DateTime::FromCivil(2024, 3, 6, 4, 59, 59));
    EXPECT_EQ(Take(), Log{}) << "still the game day of the 5th";
    Pass(DateTime::FromCivil(2024, 3, 6, 5, 0, 0));
    Pass(DateTime::FromCivil(2024, 3, 6, 5, 0, 1));
    // The second pass on the new day opens nothing more. The same record takes over the new
    // period's id, and no closing is announced in between.
    EXPECT_EQ(Take(), (Log{"open 1 new 20240306"}));
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Record()->uniqueId(), 20240306);
}

// The limit is 7200 seconds: with exactly that much left a period does not begin, with one second
// more it does.
TEST_F(Schedule, APeriodWithTwoHoursOrLessLeftDoesNotBeginAndEndsTheOldOne) {
    Row("day", 1, 0);
    Pass(DateTime::FromCivil(2024, 3, 5, 3, 0, 0));  // 7200 s left of the 4th
    EXPECT_EQ(Take(), Log{});
    EXPECT_FALSE(IsOpen());
    Pass(DateTime::FromCivil(2024, 3, 6, 2, 59, 59));  // 7201 s left of the 5th
    EXPECT_EQ(Take(), (Log{"open 1 new 20240305"}));
    // This is still the game day of the 6th with 7200 seconds left. Its period does not begin, but
    // the one of the 5th is over and is closed.
    Pass(DateTime::FromCivil(2024, 3, 7, 3, 0, 0));
    EXPECT_EQ(Take(), (Log{"close 1"}));
}

// Here the duration spaces the starts and does not keep the event open: it is open for one game
// day, and the next start is three days after the first, 5 + 3 = the 8th.
TEST_F(Schedule, AThreeDayRowWithoutPauseOpensOnItsFirstGameDayThenOnTheFourth) {
    Row("day", 3, 0);
    Pass(DateTime::FromCivil(2024, 3, 5, 10, 0, 0));
    EXPECT_EQ(Take(), (Log{"open 1 new 20240305"}));
    Pass(DateTime::FromCivil(2024, 3, 6, 5, 0, 0));
    EXPECT_EQ(Take(), (Log{"close 1"})) << "three days have not passed since the start";
    Pass(DateTime::FromCivil(2024, 3, 7, 12, 0, 0));
    Pass(DateTime::FromCivil(2024, 3, 8, 4, 59, 59));
    EXPECT_EQ(Take(), Log{});
    Pass(DateTime::FromCivil(2024, 3, 8, 5, 0, 0));
    EXPECT_EQ(Take(), (Log{"open 1 new 20240308"}));
}

// The window includes its first second and excludes its last: Monday 05:00:00 is open and Thursday
// 05:00:00 is closed.
TEST_F(Schedule, AWeeklyRowRunsFromItsWeekdayAtFiveUtcForItsDays) {
    Row("week", 3, 0, 1, 0, 1);  // Monday 05:00 to Thursday 05:00
    auto row = QTableManager::Instance().GetEventByID(1);
    struct Case {
        DateTime now, start;
        bool open;
    };
    const DateTime monday = DateTime::FromCivil(2024, 3, 11, 5, 0, 0);
    const Case cases[] = {
        {DateTime::FromCivil(2024, 3, 10, 4, 0, 0), monday, false},  // Sunday 04:00 is still Saturday
        {DateTime::FromCivil(2024, 3, 11, 4, 59, 0), monday, false},
        {monday, monday, true},
        {DateTime::FromCivil(2024, 3, 14, 4, 59, 59), monday, true},
        {DateTime::FromCivil(2024, 3, 14, 5, 0, 0), monday.AddDays(7), false},
        {DateTime::FromCivil(2024, 3, 17, 12, 0, 0), monday.AddDays(7), false},
        {monday.AddDays(7), monday.AddDays(7), true},
    };
    // The cases stand in time order because the clock cannot go back. During a period the helper
    // returns its start; from its end on it returns the following Monday.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.Format("yyyy-MM-dd HH:mm:ss"));
        Pass(c.now);
        EXPECT_EQ(QEventHelper::GetCurrentOrNextOpenTime(*row), c.start);
        EXPECT_EQ(IsOpen(), c.open);
    }
    EXPECT_EQ(Take(), (Log{"open 1 new 20240311", "close 1", "open 1 new 20240318"}));
}

// A newcomer exactly at the row's level gets a run of their own that starts on the current game
// day, whatever the weekday.
TEST_F(Schedule, ANewcomerAtTheRowsLevelRunsFromTodayAndThenFollowsTheWeek) {
    Row("week", 3, 2, 8, 1, 1);  // weekly Monday to Thursday, newcomers at level 8, two days' pause
    SetGroupAndLevel(3, 8);
    Pass(DateTime::FromCivil(2024, 3, 15, 10, 0, 0));  // a Friday, outside the week's window
    EXPECT_EQ(Take(), (Log{"open 1 new 20240315"}));
    EXPECT_TRUE(Record()->isForNewer());
    EXPECT_EQ(Record()->StartTime(), DateTime::FromCivil(2024, 3, 15, 5, 0, 0).ToUnixSeconds());

    SetGroupAndLevel(3, 9);  // the run goes on above its level
    // The run began on the 15th at 05:00 and lasts three days. Unlike the weekly window it still
    // counts at the very second of its end and closes one second later.
    Pass(DateTime::FromCivil(2024, 3, 18, 5, 0, 0));
    EXPECT_EQ(Take(), Log{}) << "three days to the second still count";
    Pass(DateTime::FromCivil(2024, 3, 18, 5, 0, 1));
    EXPECT_EQ(Take(), (Log{"close 1"})) << "the week's own period waits for the pause";
    Pass(DateTime::FromCivil(2024, 3, 20, 4, 59, 59));
    EXPECT_EQ(Take(), Log{});
    // Two days of pause after the 18th at 05:00 end now. The week's period is still running until
    // the 21st, so it opens late but keeps the id of its Monday.
    Pass(DateTime::FromCivil(2024, 3, 20, 5, 0, 0));
    EXPECT_EQ(Take(), (Log{"open 1 new 20240318"}));
    EXPECT_FALSE(Record()->isForNewer());
}

// Level 9 is past the row's level 8, so no personal run starts on the Friday and no record is made
// before Monday.
TEST_F(Schedule, APlayerAboveTheNewcomersLevelWaitsForThePeriod) {
    Row("week", 3, 2, 8, 1, 1);
    SetGroupAndLevel(3, 9);
    Pass(DateTime::FromCivil(2024, 3, 15, 10, 0, 0));
    EXPECT_EQ(Record(), nullptr);
    Pass(DateTime::FromCivil(2024, 3, 18, 6, 0, 0));
    EXPECT_EQ(Take(), (Log{"open 1 new 20240318"}));
    EXPECT_FALSE(Record()->isForNewer());
}

// The level is checked on every pass, not just at the opening: level 4 opens nothing, level 5
// opens the event, and falling back to 4 closes it.
TEST_F(Schedule, ALevelBelowTheGateClosesTheOpenRecord) {
    Row("day", 1, 0, 5);
    SetGroupAndLevel(3, 4);
    Pass(DateTime::FromCivil(2024, 3, 5, 10, 0, 0));
    EXPECT_EQ(Record(), nullptr);
    SetGroupAndLevel(3, 5);
    Scheduler().CheckEvents(true);
    SetGroupAndLevel(3, 4);
    Scheduler().CheckEvents(true);
    EXPECT_EQ(Take(), (Log{"open 1 new 20240305", "close 1"}));
}

// The flag given to CheckEvents decides, whatever the clock says: without valid time no new period
// begins, but one that is recorded and still running may come back.
TEST_F(Schedule, WithoutValidTimeOnlyTheRunningPeriodReopens) {
    Row("day", 1, 0);
    // The device clock stands at 2024-01-01 00:00 UTC, the game day of 31 December.
    Scheduler().CheckEvents(false);
    EXPECT_EQ(Record(), nullptr);
    Scheduler().CheckEvents(true);
    // Closes the record by hand without an event, so the next pass finds a running period marked
    // as closed and logs "again" instead of "new".
    Record()->SetState(0);
    Scheduler().CheckEvents(false);
    EXPECT_EQ(Take(), (Log{"open 1 new 20231231", "open 1 again 20231231"}));
    // The period of 31 December has ended, so it is closed even without valid time, while that of
    // 1 January has to wait for a pass with valid time.
    Pass(DateTime::FromCivil(2024, 1, 1, 10, 0, 0), false);
    EXPECT_EQ(Take(), (Log{"close 1"}));
    Scheduler().CheckEvents(true);
    EXPECT_EQ(Take(), (Log{"open 1 new 20240101"}));
}

// No pass is requested by hand after the start, so the scheduler has to notice 05:00 on its own.
TEST_F(Schedule, TheOneSecondTimerFindsTheNewDay) {
    Row("day", 1, 0);
    At(DateTime::FromCivil(2024, 3, 5, 4, 59, 58));
    Scheduler();
    Take();
    // Three seconds at 60 frames each, enough to cross the boundary that lies two seconds ahead.
    RunFrames(60 * 3);
    EXPECT_EQ(Take(), (Log{"open 1 new 20240305"}));
}

TEST_F(Schedule, TheEventScorePopUpHoldsTheQueueOnlyForPendingCandies) {
    Row("day", 1, 0);
    At(DateTime::FromCivil(2024, 3, 5, 10, 0, 0));
    Scheduler();
    Player().DaviShopData().SetIsPopStart(true);
    int triggered = 0, held = 0;
    auto offer = [&] {
        // An answer with a dialog adds 100 and one without adds 1, so the final 2 means two
        // answers and no dialog. The other callback counts how often the queue is held.
        Send(GameEvents::TryPopDialog::Create(
            PopCondition::m3_pass, PopEvent::event_score, 0,
            [&](engine::Ref<QGameDialogBase> dialog) { triggered += dialog ? 100 : 1; }, [&] { ++held; }));
    };
    // With no candies pending the offer is answered at once and the queue is not held.
    offer();
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(held, 0);

    // Twelve candies are now pending. The offer takes them and sets the counter back to 0, so they
    // are not shown again by a later one.
    QDaviShopHelper::candyAddCount = 12;
    Take();
    offer();
    EXPECT_EQ(held, 1);
    EXPECT_EQ(QDaviShopHelper::candyAddCount, 0);
    // After half a second the score animation has been sent, but the queue has not gone on yet.
    RunFrames(30);
    EXPECT_EQ(Take(), (Log{"score 12"}));
    EXPECT_EQ(triggered, 1) << "the queue waits a second";
    // 70 frames in all pass the one-second wait, and the held offer gets its answer.
    RunFrames(40);
    EXPECT_EQ(triggered, 2);
}

}  // namespace
}  // namespace eventstest
