// The daily tasks: progress by kind and its cap, the claim, the day's restart, the list's order in
// the shipped dialog and the pop-up offer.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DailyFixture.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/TimeEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/events/daily_task/QDailyTaskHelper.h"
#include "game/events/daily_task/QDailyTaskLogic.h"
#include "game/events/daily_task/QMainDailyTaskDialog.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QDailyTaskData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace dailytest {
namespace {

// Two rows share a kind; one has no count; order differs from table order.
constexpr const char* kTasks = R"([
  {"id": 1, "name": "", "desc": "TID_TASK_PLAY_LEVELS", "icon": "", "type": "pass_level", "param": 3, "order": 4, "dropid": 4201},
  {"id": 2, "name": "", "desc": "TID_TASK_PLAY_LEVELS", "icon": "", "type": "pass_level", "param": 5, "order": 1, "dropid": 4201},
  {"id": 3, "name": "", "desc": "TID_TASK_PLAY_LEVELS", "icon": "", "type": "pass_level2", "param": 2, "order": 2, "dropid": 4202},
  {"id": 4, "name": "", "desc": "TID_TASK_PRE_BOOSTER", "icon": "", "type": "use_pre_booster", "param": 0, "order": 3, "dropid": 4204},
  {"id": 5, "name": "", "desc": "TID_TASK_SPEND_GEMS", "icon": "", "type": "cost_gem", "param": 100, "order": 5, "dropid": 4201}
])";

// 2024-01-01 12:00 UTC.
constexpr std::int64_t kNoon = 1'704'110'400;

// Runs the daily-task logic against the five rows above. Reports and claims travel as game events,
// and the tests read the outcome from the player's task record, the helper's task state and the
// menu button.
class DailyTasks : public DailyFixture {
protected:
    // Level 12 matters: the first test shows that a report made at level 11 is dropped. Table and
    // level are both in place before the logic is added.
    DailyTasks() {
        LoadTable("daily_task", kTasks);
        Player().SetLevel(12);
        QGameRuntime::Instance()->AddLogicActive<QDailyTaskLogic>();
    }
    // Returns a reference to the player's own record, so each read sees what the last event left
    // there.
    QDailyTaskData& Data() { return Player().dailyTaskData(); }
    void Report(DailyTaskType kind, int delta) { Send(GameEvents::AddTaskProcess::Create(kind, delta)); }
    // Reads the notify flag on the home menu's daily-task button, which is on after a task reaches
    // its target and off once that task is claimed.
    static bool Dot() { return QMenuButtonManager::Instance().GetState(MenuButtonId::DailyTask).notify; }
};

// First means table order, not the "order" column: rows 1 and 2 are both pass_level, and row 1
// takes the report although row 2 has the lower order.
TEST_F(DailyTasks, ProgressGoesToTheFirstTaskOfItsKindAndStopsAtTheTarget) {
    // Row 5 asks for 100, so a report of 250 is stored as 100 and the surplus is lost.
    Report(DailyTaskType::cost_gem, 250);
    EXPECT_EQ(Data().GetProgress(5), 100);
    EXPECT_EQ(QDailyTaskHelper::GetTaskState(5), DailyTaskState::Reward);
    EXPECT_TRUE(Dot());

    Report(DailyTaskType::pass_level, 1);
    // pass_level2 is a kind of its own, so this adds to row 3 and leaves the two pass_level rows
    // alone.
    Report(DailyTaskType::pass_level2, 1);
    EXPECT_EQ(Data().GetProgress(1), 1);
    EXPECT_EQ(Data().GetProgress(2), 0) << "only the first row of a kind counts";
    EXPECT_EQ(Data().GetProgress(3), 1);
    // The cap works upwards only: 1 plus -3 is stored as -2.
    Report(DailyTaskType::pass_level, -3);
    EXPECT_EQ(Data().GetProgress(1), -2) << "no lower bound";
    // A row without a count needs one action.
    Report(DailyTaskType::use_pre_booster, 1);
    EXPECT_EQ(QDailyTaskHelper::GetTaskState(4), DailyTaskState::Reward);
    // A kind without a row, and any report below the tasks' level, is dropped.
    Report(DailyTaskType::iap, 1);
    // One level lower the same report changes nothing, so row 1 stays at -2.
    Player().SetLevel(11);
    Report(DailyTaskType::pass_level, 1);
    EXPECT_EQ(Data().GetProgress(1), -2);
    // The saved form is compared with its key names, their order and its value types, because a
    // stored record has to keep reading back the same way.
    const base::Json saved = Data().ToJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"_dayId", "_weekId", "_progress", "_completedDailyTasks",
                                              "_levelWhenTaskRefresh"}));
    // Entries stand in the order in which the tasks first got progress (5, 1, 3, 4), with numbers
    // written as strings. Row 2 and the iap report leave no entry, and reading the progress of row
    // 2 above did not create one.
    EXPECT_EQ(saved["_progress"].dump(), R"({"5":"100","1":"-2","3":"1","4":"1"})");
    // Dated by the account's creation day on the first level notification, without server time.
    EXPECT_EQ(Data().dayId(), QNewTimeUtils::TimeToDateInt(
                                  QNewTimeUtils::TimeStampToUtcDateTime(Player().utcTimeWhenCreate())));
}

// Takes one task through a claim made too early, the valid claim and a repeated claim.
TEST_F(DailyTasks, AFinishedTaskIsClaimedOnceForItsRoll) {
    Report(DailyTaskType::cost_gem, 40);
    // Taken before the early claim, so the difference checked further down covers whatever any of
    // the three claims pays.
    const auto coins = Player().GetCoins();
    Send(GameEvents::CompleteTask::Create(5));
    EXPECT_FALSE(Data().IsTaskComplete(5)) << "too early";
    // 40 + 60 reaches the target of 100 exactly, which is enough for the claim to go through.
    Report(DailyTaskType::cost_gem, 60);
    Send(GameEvents::CompleteTask::Create(5));
    EXPECT_TRUE(Data().IsTaskComplete(5));
    EXPECT_GE(Player().GetCoins() - coins, 50) << "50 to 100 coins";
    EXPECT_LE(Player().GetCoins() - coins, 100);
    EXPECT_TRUE(Shows("Main_Get_Reward"));
    EXPECT_EQ(QDailyTaskHelper::GetTaskState(5), DailyTaskState::Completed);
    EXPECT_FALSE(Dot());
    // Progress reported after the claim must not make the task claimable again. The id stays in
    // the completed list once, and the coins gained still fit a single roll.
    Report(DailyTaskType::cost_gem, 10);
    Send(GameEvents::CompleteTask::Create(5));
    EXPECT_EQ(Data().completedDailyTasks(), std::vector<int>{5}) << "claimed once";
    EXPECT_LE(Player().GetCoins() - coins, 100);
}

// A refresh compares the stored day with the current game day and clears progress and claims only
// when they differ.
TEST_F(DailyTasks, ANewGameDayEmptiesTheListAndTheSameDayTwiceDoesNothing) {
    SetServerTime(kNoon);
    Send(GameEvents::NormalDayRefresh::Create());
    EXPECT_EQ(Data().dayId(), 20240101);
    // Row 4 has a count of 0, so one use finishes it and it can be claimed straight away.
    Report(DailyTaskType::use_pre_booster, 1);
    Send(GameEvents::CompleteTask::Create(4));
    Send(GameEvents::NormalDayRefresh::Create());
    EXPECT_TRUE(Data().IsTaskComplete(4)) << "the same game day";
    // 86,400 seconds is one day, which takes noon on 1 January to noon on 2 January.
    SetServerTime(kNoon + 86'400);
    // The clock moved a day: a new server time is taken only when it is far off.
    ASSERT_EQ(QNewTimeUtils::TimeToDateInt(QNewTimeUtils::GetRefreshDataTime()), 20240102);
    Send(GameEvents::NormalDayRefresh::Create());
    EXPECT_EQ(Data().dayId(), 20240102);
    EXPECT_EQ(Data().GetProgress(4), 0);
    EXPECT_TRUE(Data().completedDailyTasks().empty());
}

// Sorting goes by state first and by the "order" column within a state, so a claimed task ends up
// last whatever its order.
TEST_F(DailyTasks, TheListShowsClaimableThenInProgressThenClaimedEachByOrder) {
    // Sets up all three states: row 4 claimed, rows 5 and 3 at their targets, row 1 at 2 of 3 and
    // row 2 untouched.
    Report(DailyTaskType::use_pre_booster, 1);
    Send(GameEvents::CompleteTask::Create(4));
    Report(DailyTaskType::cost_gem, 100);
    Report(DailyTaskType::pass_level2, 2);
    Report(DailyTaskType::pass_level, 2);
    Canvas().SetActive(true);
    auto* dialog =
        dynamic_cast<QMainDailyTaskDialog*>(Manager().PushDialog("otherui", "Main_Daily_Task_Dialog"));
    ASSERT_NE(dialog, nullptr);
    RunFrames(2);
    std::vector<int> order;
    for (const auto& row : dialog->taskList()) order.push_back(row->Id());
    // Claimable rows 3 and 5 have orders 2 and 5, rows 2 and 1 in progress have orders 1 and 4,
    // and claimed row 4 closes the list.
    EXPECT_EQ(order, (std::vector<int>{3, 5, 2, 1, 4}));
    // Collects the row components from the grid's children, so the checks below cover what is
    // displayed and in which sequence, not just the dialog's own list.
    std::vector<QTaskItem*> rows;
    for (engine::GameObject* child : dialog->taskGrid->Owner().Children())
        if (auto* item = child->GetComponent<QTaskItem>()) rows.push_back(item);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[0]->claimBtn->ActiveSelf());
    EXPECT_FALSE(rows[0]->processLabel->Owner().ActiveSelf());
    // The fourth row is task 1, with two of its three levels passed.
    EXPECT_EQ(rows[3]->processLabel->GetText(), "2/3");
    EXPECT_TRUE(rows[4]->completed->ActiveSelf());
    EXPECT_FALSE(rows[4]->processLabel->Owner().ActiveSelf()) << "a task without a count shows none";
    // A claim from the row lists the tasks again.
    rows[0]->OnReward();
    // Task 3 has joined the claimed ones, which leaves task 5 as the first claimable row. The
    // pointers in rows belong to the earlier listing and are not used again.
    RunFrames(2);
    EXPECT_EQ(dialog->taskList().front()->Id(), 5);
}

// The sender of the offer depends on its callback, so it must be called even when there is no
// dialog to show.
TEST_F(DailyTasks, ThePopUpIsAlwaysAnsweredAndShowsOnlyWithAClaimableTask) {
    std::string answer;
    auto offer = [&] {
        // Reset before each offer, so a callback that never runs shows up as "unanswered" and
        // cannot pass for the previous answer.
        answer = "unanswered";
        Send(GameEvents::TryPopDialog::Create(PopCondition::m3_pass, PopEvent::daily_task, 0,
                                              [&answer](engine::Ref<QGameDialogBase> dialog) {
                                                  // A null dialog means nothing was opened. The answer
                                                  // is read right after Send, so the callback has to
                                                  // run within that call.
                                                  answer = dialog ? dialog->dialogName() : "none";
                                              },
                                              {}));
        return answer;
    };
    EXPECT_EQ(offer(), "none");
    // Row 3 needs two, so this makes it claimable and the next offer opens the dialog.
    Report(DailyTaskType::pass_level2, 2);
    EXPECT_EQ(offer(), "Main_Daily_Task_Dialog");
    EXPECT_EQ(offer(), "none") << "already open";
}

}  // namespace
}  // namespace dailytest
