/*
 * Connects game events to the daily-task record, the home button and the task dialog. Progress and
 * claims arrive as events, change the record, and are followed by UpdateTaskUI, which makes an
 * open dialog redraw, and by a fresh look at the red dot. The record is changed before either of
 * these, because both read the task states back from it. Handlers look the record up on each event
 * instead of holding it, so a change of player needs no new subscription.
 */
#include "game/events/daily_task/QDailyTaskLogic.h"

#include "engine/scene/ComponentClass.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/TimeEvents.h"
#include "game/events/DailyDialogs.h"
#include "game/events/daily_task/QDailyTaskHelper.h"
#include "game/gametools/QGameTools.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/playerdata/UserDataProps.h"
#include "game/playerdata/records/QDailyTaskData.h"
#include "game/ui/dialogs/QGameDialogBase.h"

namespace {

constexpr const char* kDialog = "Main_Daily_Task_Dialog";

}  // namespace

bool QDailyTaskLogic::IsAvailable() { return QDailyTaskHelper::IsAvailable(); }

void QDailyTaskLogic::registerEvents() {
    engine::Ref<QDailyTaskLogic> self(this);
    auto& events = GetEventComp();
    // One handler serves both loading a player and coming home, as either can leave the button and
    // its dot out of date.
    auto refreshButton = [self](auto*) {
        if (!self) return;
        self->NotifyButtonVisible();
        self->NotifyRedPoint();
    };
    events.Listen<GameEvents::NormalDayRefresh>([self](auto*) {
        if (!self || !IsAvailable()) return;
        if (QDailyTaskData* data = QDailyTaskHelper::TaskData()) data->RefreshDay();
        self->NotifyRedPoint();
        self->GetEventComp().Send(GameEvents::UpdateTaskUI::Create());
    });
    events.Listen<GameEvents::UserDataLoaded>(refreshButton);
    events.Listen<UserDataProps::Level>([self](auto*) {
        if (!self) return;
        QDailyTaskData* data = QDailyTaskHelper::TaskData();
        // Reaching a new level can unlock the tasks, so the first list is started here, before the
        // dot is computed from it.
        if (data && data->IsFirstUnlock()) data->RefreshDay();
        self->NotifyButtonVisible();
        self->NotifyRedPoint();
    });
    // A first list may also have to wait for a valid clock. This handler uses static look-ups
    // only, so it needs no reference to the logic.
    events.Listen<TimeProps::TimeState>([](TimeProps::TimeState* state) {
        QDailyTaskData* data = QDailyTaskHelper::TaskData();
        if (state && state->isTimeValid && data && data->IsFirstUnlock()) data->RefreshDay();
    });
    events.Listen<GameEvents::AddTaskProcess>([self](GameEvents::AddTaskProcess* event) {
        if (self && event) self->AddProcess(event->taskType, event->delta);
    });
    events.Listen<GameEvents::CompleteTask>([self](GameEvents::CompleteTask* event) {
        if (self && event) self->Complete(event->taskId);
    });
    events.Listen<GameEvents::GameToHome>(refreshButton);
    events.Listen<GameEvents::DebugCompleteATask>([self](auto*) {
        if (self) self->DebugCompleteATask();
    });
    // Always answered: with the dialog while a task waits to be claimed, else with nothing.
    events.Listen<GameEvents::TryPopDialog>([](GameEvents::TryPopDialog* event) {
        if (!event || event->eventType != PopEvent::daily_task) return;
        // The dialog is pushed only when a reward waits; otherwise the trigger receives an empty
        // reference.
        QGameDialogBase* dialog =
            QDailyTaskHelper::HasTaskNotClaimedReward() ? DailyDialogs::Push(kDialog, true) : nullptr;
        if (event->trigger) event->trigger(engine::Ref<QGameDialogBase>(dialog));
    });
}

void QDailyTaskLogic::NotifyButtonVisible() {
    QMenuButtonManager::Instance().SetVisible(MenuButtonId::DailyTask, IsAvailable());
}

void QDailyTaskLogic::NotifyRedPoint() {
    QMenuButtonManager::Instance().SetNotify(MenuButtonId::DailyTask, QDailyTaskHelper::IsRewardNotClaimed());
}

void QDailyTaskLogic::AddProcess(DailyTaskType kind, int delta) {
    if (!IsAvailable() || QGameTools::IsLongTimeOffline()) return;
    const int taskId = QDailyTaskHelper::GetTaskIdByType(kind);
    QDailyTaskData* data = QDailyTaskHelper::TaskData();
    // GetTaskIdByType gives -1 for a kind without a row, which ends here with no event sent.
    if (taskId <= 0 || !data) return;
    data->AddProcess(taskId, delta);
    GetEventComp().Send(GameEvents::UpdateTaskUI::Create());
    NotifyRedPoint();
}

void QDailyTaskLogic::Complete(int taskId) {
    auto row = QTableManager::Instance().GetDailyTaskByID(taskId);
    QDailyTaskData* data = QDailyTaskHelper::TaskData();
    // CompleteTask decides whether the claim counts. It runs before the roll, so a refused claim
    // neither grants nor shows a reward.
    if (!row || !data || !data->CompleteTask(taskId)) return;
    // The drop is rolled once and the same result is granted and shown, so the page matches what
    // the player received. A failed roll becomes an empty set, and the task still stays completed.
    QDropHelper::DropDict rolled =
        QDropHelper::GetDropItems(row->Dropid(), false).value_or(QDropHelper::DropDict{});
    DailyDialogs::Grant(rolled, ResourceSlot::Task);
    GetEventComp().Send(GameEvents::UpdateTaskUI::Create());
    NotifyRedPoint();
    DailyDialogs::ShowReward(rolled, "TID_GET_REWARD_DESC", "TID_GET_REWARD_TITLE", true);
}

void QDailyTaskLogic::DebugCompleteATask() {
    QDailyTaskData* data = QDailyTaskHelper::TaskData();
    if (!data) return;
    for (const auto& row : QTableManager::Instance().GetDailyTask().entries()) {
        // Completed tasks are passed over and the loop stops after one change, so each debug event
        // advances at most one task. A task already at its target is set to it again.
        if (data->IsTaskComplete(row->Id())) continue;
        data->SetProcess(row->Id(), row->Param());
        break;
    }
    GetEventComp().Send(GameEvents::UpdateTaskUI::Create());
    NotifyRedPoint();
}

POMVALE_COMPONENT(QDailyTaskLogic, "QDailyTaskLogic", QLogicBase)
