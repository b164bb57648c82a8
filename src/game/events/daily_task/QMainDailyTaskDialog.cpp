/*
 * Shows the task table as a sorted list of rows copied from a template. Each UpdateTaskUI event
 * rebuilds the whole list, so rows never have to follow a state change themselves. The sorted
 * entries are kept in _taskList, which is filled even when the template or grid is missing.
 */
#include "game/events/daily_task/QMainDailyTaskDialog.h"

#include <algorithm>

#include "engine/scene/Template.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/events/DailyDialogs.h"
#include "game/events/daily_task/QDailyTaskHelper.h"
#include "game/home/rewards/RewardViews.h"

void QMainDailyTaskDialog::Start() {
    QGameDialogBase::Start();
    engine::Ref<QMainDailyTaskDialog> self(this);
    GetEventComp().Listen<GameEvents::UpdateTaskUI>([self](auto*) {
        if (self) self->UpdateUI();
    });
    UpdateUI();
}

void QMainDailyTaskDialog::UpdateUI() {
    ShowTaskList();
    UpdateDailyRefreshTime();
}

void QMainDailyTaskDialog::ShowTaskList() {
    const auto& rows = QTableManager::Instance().GetDailyTask().entries();
    _taskList.assign(rows.begin(), rows.end());
    // States compare by their enum values, so renumbering DailyTaskState reorders the list. Within
    // one state, Order decides: 3 and 1 come out as 1, 3. Equal orders keep their table order.
    std::stable_sort(_taskList.begin(), _taskList.end(), [](const auto& a, const auto& b) {
        const int stateA = static_cast<int>(QDailyTaskHelper::GetTaskState(a->Id()));
        const int stateB = static_cast<int>(QDailyTaskHelper::GetTaskState(b->Id()));
        return stateA != stateB ? stateA < stateB : a->Order() < b->Order();
    });
    QTaskItem* original = taskTemplate.Get();
    engine::RectTransform* grid = taskGrid.Get();
    if (!original || !grid) return;
    // The template is switched on while it is copied, so that the rows come out visible, and is
    // hidden again after the loop.
    original->Owner().SetActive(true);
    RewardViews::ClearChildren(grid->Owner());
    for (const auto& row : _taskList) {
        engine::GameObject& copy = engine::Instantiate(original->Owner(), &grid->Owner());
        CommonUtils::Normalize(copy.GetTransform());
        if (QTaskItem* item = copy.GetComponent<QTaskItem>()) item->Init(row->Id());
    }
    original->Owner().SetActive(false);
}

void QMainDailyTaskDialog::UpdateDailyRefreshTime() {
    if (engine::UiText* tip = dayRefreshTip.Get())
        DailyDialogs::ShowRefreshTime(*tip, "TID_CODE_TASK_REFRESH_DAILY");
}

POMVALE_COMPONENT(QMainDailyTaskDialog, "QMainDailyTaskDialog", QGameDialogBase)
