// The notification planner: the moments it refuses, the daily reminders from the next suitable
// 12:20, the choice between candidates of one moment, the pairing of a day's two reminders, the cap
// of 30, the live events' start, notice and end reminders, and the switches that keep it quiet.

#include <gtest/gtest.h>

#include <deque>

#include "base/TimeZone.h"
#include "engine/scene/SceneManager.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/utils/CommonUtilsRandom.h"
#include "game/platform/PlatformFixture.h"
#include "game/platform/QNotificationLogic.h"
#include "game/platform/QPlatformUtils.h"
#include "game/platform/QQualityHelper.h"

namespace platformtest {
namespace {

using Type = QNotificationLogic::NotificationType;

// Picks as told, then the first.
class ScriptedPicks final : public CommonUtils::RandomSource {
public:
    std::deque<int> picks;
    // A scripted pick is an offset from min and is used up by the draw. The maximum is exclusive,
    // so a pick that is too large is clamped: Range(0, 2) with a pick of 5 gives 1.
    int Range(int min, int max) override {
        if (picks.empty()) return min;
        int pick = picks.front();
        picks.pop_front();
        return std::min(min + pick, max - 1);
    }
    float Range(float min, float) override { return min; }
    glm::vec2 InsideUnitCircle() override { return {}; }
};

// The order column settles which reminder wins a moment that several want: bonus 5 beats task 4,
// and task beats energy 3. The titles differ from row to row so that a plan can be read by its
// titles.
constexpr const char* kNotificationRows = R"([
  {"id": 1001, "name": "energy", "order": 3, "title": "TID_NOTIFY_ENERGY_TITLE", "desc": "TID_NOTIFY_ENERGY_DESC"},
  {"id": 2001, "name": "bonus", "order": 5, "title": "TID_NOTIFY_BONUS_TITLE", "desc": "TID_NOTIFY_BONUS_DESC"},
  {"id": 3001, "name": "task", "order": 4, "title": "TID_NOTIFY_TASK_TITLE", "desc": "TID_NOTIFY_TASK_DESC"},
  {"id": 3002, "name": "task reward", "order": 4, "title": "TID_NOTIFY_TASK_REWARD_TITLE", "desc": "TID_NOTIFY_TASK_REWARD_DESC"},
  {"id": 4001, "name": "shop start", "order": 6, "title": "START", "desc": "START"},
  {"id": 4002, "name": "shop notice", "order": 2, "title": "NOTICE", "desc": "NOTICE"},
  {"id": 4003, "name": "shop end", "order": 6, "title": "END", "desc": "END"}
])";

// Runs the planner against a fixed time zone, a settable clock and hooks that supply only the
// energy time. Tests set the clock first, then override the energy time or hooks, and then plan.
class Planner : public PlatformFixture {
protected:
    Planner() {
        base::TimeZone::SetLocal("Europe/Berlin");  // UTC+1 in January
        LoadTable("notification", kNotificationRows);
        LoadTable("event", "[]");
        // Clears the hooks back to their defaults, so a reminder source such as the daily bonus or
        // task takes part only in a test that switches it on.
        Hooks() = QPlatformHooks{};
        Hooks().energyFullTime = [this]() -> std::optional<base::DateTime> { return energyFull_; };
        // The random source is handed over as a pointer to a member. The destructor has to take it
        // back before picks_ is destroyed, or later draws would use a dead object.
        CommonUtils::SetRandomSource(&picks_);
        logic_ = &QGameRuntime::Instance()->AddLogicActive<QNotificationLogic>();
    }
    ~Planner() override { CommonUtils::SetRandomSource(nullptr); }

    // Puts the device clock at a local reading of January 2024.
    void SetLocalNow(int day, int hour, int minute = 0) {
        const base::DateTime local =
            base::DateTime::FromCivil(2024, 1, day, hour, minute, 0, 0, base::DateTimeKind::Local);
        // The clock counts in microseconds, hence the factor of one million on the Unix seconds.
        wall_->Set(local.ToUnixSeconds() * 1'000'000);
        // Also makes the energy full at this very moment. A test that wants another time must
        // assign energyFull_ after this call, or its value is overwritten.
        energyFull_ = Local(day, hour, minute);
    }
    static base::DateTime Local(int day, int hour, int minute = 0) {
        return base::DateTime::FromCivil(2024, 1, day, hour, minute, 0, 0, base::DateTimeKind::Local);
    }
    static std::string Reading(const QNotification::sNotification& n) {
        return base::DateTime::FromUnixSeconds(n.endTime).ToLocal().Format("dd HH:mm");
    }
    // Makes a real plan and reduces it to lines such as "11 12:20 TITLE", in the order the planner
    // returned them.
    std::vector<std::string> Plan() {
        std::vector<std::string> lines;
        for (const auto& n : logic_->ScheduleNotifications()) lines.push_back(Reading(n) + " " + n.title);
        return lines;
    }
    // Keeps the order of the candidates, so comparisons with this list also check the order in
    // which an event's reminders are created.
    std::vector<int> EventIds() const {
        std::vector<int> ids;
        for (const auto& c : logic_->Candidates())
            if (c->type == Type::allEvent) ids.push_back(c->notificationId);
        return ids;
    }

    QNotificationLogic* logic_ = nullptr;
    ScriptedPicks picks_;
    std::optional<base::DateTime> energyFull_;
};

// All cases are judged from 09:00. The limits themselves are refused: exactly 1800 seconds is
// still too soon, and so are 22:00 and 08:00 sharp. No reason at all means accepted, which
// value_or turns into the empty string.
TEST_F(Planner, MomentsTooSoonOrAtNightAreRefused) {
    const base::DateTime now = Local(10, 9);
    const std::pair<base::DateTime, const char*> cases[] = {
        {now.AddSeconds(100), "less than now"},
        {now.AddSeconds(1800), "offline time less than 30min"},
        {Local(10, 22), "not between 8:00 - 22:00"},
        {Local(11, 8), "not between 8:00 - 22:00"},
        {Local(10, 12, 20), ""},
    };
    for (const auto& [t, reason] : cases) {
        EXPECT_EQ(QNotificationLogic::IsDateTimeApproriate(t, now).value_or(""), reason)
            << t.Format("HH:mm:ss");
    }
}

TEST_F(Planner, APauseAtNineInTheEveningStartsWithTomorrowsNoon) {
    // At 21:00 both of today's moments, 12:20 and 20:20, have passed, so the daily reminders run
    // from the 11th to the 21st.
    SetLocalNow(10, 21);  // energy full: its own reminder is refused, the daily ones are not
    std::vector<std::string> plan = Plan();
    EXPECT_EQ(logic_->Candidates().size(), 22u) << "noon and evening of the 11 days from tomorrow";
    // Each chosen noon keeps the same day's evening reminder of its kind out.
    ASSERT_EQ(plan.size(), 11u);
    EXPECT_EQ(plan.front(), "11 12:20 TID_NOTIFY_ENERGY_TITLE");
    EXPECT_EQ(plan[1], "12 12:20 TID_NOTIFY_ENERGY_TITLE");
    EXPECT_EQ(plan.back(), "21 12:20 TID_NOTIFY_ENERGY_TITLE");
    EXPECT_TRUE(log_->Contains("notification 1220(0) ignored: less than now"));
    EXPECT_TRUE(log_->Contains("notification 2020(0) ignored: less than now"));
    EXPECT_TRUE(log_->Contains("notification energy full ignored: less than now"));

    const auto scheduled = Notifications().Scheduled();
    ASSERT_EQ(scheduled.size(), 11u);
    EXPECT_EQ(scheduled[0].id, 0);
    EXPECT_EQ(scheduled[10].id, 10);
    // The fire time is an absolute Unix time, so the local 12:20 has to be converted before it is
    // handed over. The hour check below would show 12 if the zone offset were ignored.
    EXPECT_EQ(scheduled[0].fireTimeUnix, Local(11, 12, 20).ToUnixSeconds());
    EXPECT_EQ(base::DateTime::FromUnixSeconds(scheduled[0].fireTimeUnix).Hour(), 11)
        << "12:20 in Berlin is 11:20 UTC";
}

// A reminder that the energy is full makes sense only once it is. With the bar full at 14:05,
// today's noon drops out, and since that noon was not chosen, the evening reminder remains. The
// full reminder itself does not keep the evening out.
TEST_F(Planner, EnergyRunsOutAndCallsBackWhenFull) {
    SetLocalNow(10, 9);
    energyFull_ = Local(10, 14, 5);
    std::vector<std::string> plan = Plan();
    ASSERT_GE(plan.size(), 2u);
    EXPECT_EQ(plan[0], "10 14:05 TID_NOTIFY_ENERGY_TITLE");
    EXPECT_EQ(plan[1], "10 20:20 TID_NOTIFY_ENERGY_TITLE") << "today's 12:20 comes before the bar is full";
}

TEST_F(Planner, TheHigherOrderWinsItsMomentAndExcludesItsEveningTwin) {
    SetLocalNow(10, 21);
    Hooks().dailyBonusOpen = [] { return true; };
    std::vector<std::string> plan = Plan();
    // Eleven days with a noon and an evening each give 22. With energy alone the evenings stayed
    // empty, because the only kind there was had already taken the noon.
    ASSERT_EQ(plan.size(), 22u);
    // Every noon the bonus (order 5) beats the energy (order 3); having won, it keeps its own
    // evening reminder out, so the evening goes to the energy.
    EXPECT_EQ(plan[0], "11 12:20 TID_NOTIFY_BONUS_TITLE");
    EXPECT_EQ(plan[1], "11 20:20 TID_NOTIFY_ENERGY_TITLE");
    EXPECT_EQ(plan[2], "12 12:20 TID_NOTIFY_BONUS_TITLE");
}

TEST_F(Planner, EqualOrdersAreDrawnAndALostNoonLeavesTheEveningFree) {
    SetLocalNow(10, 21);
    // Replaces the table with two rows of the same order, so that the order no longer decides and
    // the scripted draw does.
    LoadTable("notification", R"([
      {"id": 1001, "name": "energy", "order": 5, "title": "ENERGY", "desc": "ENERGY"},
      {"id": 2001, "name": "bonus", "order": 5, "title": "BONUS", "desc": "BONUS"}])");
    Hooks().dailyBonusOpen = [] { return true; };
    // Noon: the second (energy), which keeps its own evening out; the evening's one candidate; the
    // next noon: the first (bonus).
    picks_.picks = {1, 0, 0};
    std::vector<std::string> plan = Plan();
    ASSERT_GE(plan.size(), 4u);
    EXPECT_EQ(plan[0], "11 12:20 ENERGY");
    EXPECT_EQ(plan[1], "11 20:20 BONUS") << "the bonus lost its noon, so its evening may still fire";
    EXPECT_EQ(plan[2], "12 12:20 BONUS");
    EXPECT_EQ(plan[3], "12 20:20 ENERGY") << "the chosen noon bonus keeps its evening twin out";
}

TEST_F(Planner, TheTaskReminderTellsOfAWaitingRewardOnlyBeforeTheDayTurns) {
    SetLocalNow(10, 9);
    // Puts the full energy beyond the planned days, which removes the daily energy reminders and
    // leaves the task reminders without a rival.
    energyFull_ = Local(30, 9);
    Hooks().dailyTaskOpen = [] { return true; };
    Hooks().dailyTaskRewardWaiting = [] { return true; };
    std::vector<std::string> plan = Plan();
    ASSERT_GE(plan.size(), 3u);
    // The game day turns at 05:00 UTC (06:00 here): only today's reminder speaks of the reward.
    EXPECT_EQ(plan[0], "10 12:20 TID_NOTIFY_TASK_REWARD_TITLE");
    EXPECT_EQ(plan[1], "11 12:20 TID_NOTIFY_TASK_TITLE");
    // Noons first, then evenings: today's evening was a reward reminder too, kept out by its noon.
    ASSERT_EQ(logic_->Candidates().size(), 25u);  // the energy-full reminder first
    EXPECT_EQ(logic_->Candidates()[13]->notificationId, QNotificationLogic::kDailyTaskRewardNotificationId);
    EXPECT_EQ(logic_->Candidates()[14]->notificationId, QNotificationLogic::kDailyTaskNotificationId);
}

TEST_F(Planner, AtMostThirtyOfTheEarliestAreHandedOver) {
    SetLocalNow(10, 9);
    energyFull_ = Local(30, 9);
    LoadTable("event", R"([{"id": 7, "name": "shop", "need_level": 1, "type": "DaviShop", "duration": 45,
                            "min_interval": 2, "notification_start_id": 4001, "notification_notice_id": "4002",
                            "notification_end_id": 4003}])");
    // The hook answers in UTC, so the local opening time is converted first. It ignores the event
    // id and gives every event the same opening.
    Hooks().eventOpenTimeUtc = [](int) -> std::optional<base::DateTime> { return Local(9, 10).ToUtc(); };
    std::vector<QNotification::sNotification> plan = logic_->ScheduleNotifications();
    ASSERT_EQ(plan.size(), 30u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(plan[static_cast<std::size_t>(i)].id, i);
    // Strictly rising times prove two things: the plan is sorted, and no two reminders share a
    // moment.
    for (std::size_t i = 1; i < plan.size(); ++i) EXPECT_LT(plan[i - 1].endTime, plan[i].endTime);
    EXPECT_EQ(Notifications().Scheduled().size(), 30u);
    EXPECT_GT(logic_->Candidates().size(), 40u) << "the notices alone run for weeks";
}

// One event date with the reminder ids it should produce. The ids stand in the order of creation,
// which is start, end, then notices, and not in order of time.
struct EventCase {
    const char* name;
    base::DateTime open;
    int duration;
    std::vector<int> reminders;  // start 4001, notice 4002, end 4003
};

TEST_F(Planner, EventsGetStartNoticeAndEndRemindersByTheirDates) {
    // The clock stands at the 10th, 09:00. The last event opened on the 7th at 10:00 and runs 3
    // days, so it ends today at 10:00, and the evening before its end is already past.
    const EventCase cases[] = {
        // Opens on the 12th at 10:00 for 3 days: start that noon, one notice, the evening before it ends.
        {"coming", Local(12, 10), 3, {4001, 4003, 4002}},
        // Already open since yesterday: no start reminder, the end one the evening before the 12th.
        {"open", Local(9, 10), 3, {4003}},
        // Ends an hour from now: nothing.
        {"ending", Local(7, 10), 3, {}},
    };
    for (const EventCase& c : cases) {
        SetLocalNow(10, 9);
        energyFull_ = Local(30, 9);
        // Rows 8 and 9 name the same start and end reminders as row 7. If the tournament or the
        // event that needs level 50 took part, 4001 or 4003 would show up more often than
        // expected.
        LoadTable(
            "event",
            "[{\"id\": 7, \"name\": \"shop\", \"need_level\": 1, \"type\": \"DaviShop\", \"duration\": " +
                std::to_string(c.duration) +
                ", \"min_interval\": 2, \"notification_start_id\": 4001, \"notification_notice_id\": "
                "\"4002\", \"notification_end_id\": 4003},"
                "{\"id\": 8, \"name\": \"cup\", \"need_level\": 1, \"type\": \"Tournament\", \"duration\": 3,"
                " \"notification_start_id\": 4001, \"notification_end_id\": 4003},"
                "{\"id\": 9, \"name\": \"late\", \"need_level\": 50, \"type\": \"MiniGarden\", \"duration\": "
                "3,"
                " \"notification_start_id\": 4001, \"notification_end_id\": 4003}]");
        // The hook captures its own copy of the date, so it does not depend on the loop's case
        // table, which is gone when the test body ends.
        const base::DateTime open = c.open;
        Hooks().eventOpenTimeUtc = [open](int) -> std::optional<base::DateTime> { return open.ToUtc(); };
        logic_->ScheduleNotifications();
        EXPECT_EQ(EventIds(), c.reminders) << c.name;
    }
}

TEST_F(Planner, BadNoticeListsAreLoggedAndSkipped) {
    // Only 4002 survives: -3 is negative, 999 is a number without a row in the notification table,
    // and x is no number. The message about 999 shows that a bad entry before it does not end the
    // reading of the list.
    EXPECT_EQ(QNotificationLogic::GetNotificationIds("4002,-3,999,x", "event"), (std::vector<int>{4002}));
    EXPECT_TRUE(log_->Contains("event notification id config error"));
    EXPECT_TRUE(log_->Contains("event notification id 999 config error"));
    EXPECT_TRUE(QNotificationLogic::GetNotificationIds("", "event").empty());
    EXPECT_TRUE(QNotificationLogic::GetNotificationIds("-1", "event").empty());
    EXPECT_TRUE(log_->Contains("event notification ids config error"));
}

TEST_F(Planner, ThePauseReplacesThePlanAndTheResumeCancelsIt) {
    SetLocalNow(10, 21);
    engine::Application::NotifyPause(true);
    EXPECT_EQ(Notifications().Scheduled().size(), 11u);
    // The count runs through the whole test: 1 for this pause, 2 for the resume, and 3 for the
    // later pause with notifications switched off.
    EXPECT_EQ(Notifications().CancelAllCount(), 1) << "the old plan goes first";
    engine::Application::NotifyPause(false);
    EXPECT_TRUE(Notifications().Scheduled().empty());

    Hooks().notificationsEnabled = [] { return false; };
    engine::Application::NotifyPause(true);
    EXPECT_TRUE(Notifications().Scheduled().empty()) << "switched off: nothing planned";
    EXPECT_EQ(Notifications().CancelAllCount(), 3) << "but the earlier plan is still cancelled";
}

TEST_F(Planner, OldSystemsAndLowTiersNeitherPlanNorClear) {
    // Versions are compared as numbers, not as text, since "12" would sort before "7". Text
    // without a number counts as unsupported, while a leading dot does not hide the 8 that
    // follows.
    const std::pair<const char*, bool> versions[] = {{"6.0.1", false}, {"7.0", true},   {"12", true},
                                                     {"", false},      {"beta", false}, {".8.1", true}};
    for (const auto& [version, supported] : versions) {
        Native().SetOSVersion(version);
        // Comes after each change of the version, so that nothing QPlatformUtils holds from the
        // previous one affects the check.
        QPlatformUtils::ResetForTests();
        EXPECT_EQ(QNotificationLogic::IsSupportNotify(), supported) << version;
    }
    SetLocalNow(10, 21);
    Native().SetOSVersion("6.0.1");
    QPlatformUtils::ResetForTests();
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    // Neither the pause nor the resume touched the service. This differs from the switched-off
    // case, where the old plan is still cancelled.
    EXPECT_EQ(Notifications().CancelAllCount(), 0);

    Native().SetOSVersion("12");
    QPlatformUtils::ResetForTests();
    // The system version now qualifies, so the small memory size alone has to stop the planner.
    // The fixture starts every test with 4096.
    QQualityHelper::ApplyMemory(949);
    engine::Application::NotifyPause(true);
    EXPECT_EQ(Notifications().CancelAllCount(), 0);
    EXPECT_TRUE(Notifications().Scheduled().empty());
}

}  // namespace
}  // namespace platformtest
