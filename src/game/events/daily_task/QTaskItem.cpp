/*
 * Fills one task row from its table entry and the player's progress, and reports a tap on claim.
 * Init reads the state once and shows the matching parts; OnReward changes nothing itself but
 * sends CompleteTask, and the list is rebuilt when the logic answers with UpdateTaskUI.
 */
#include "game/events/daily_task/QTaskItem.h"

#include <fmt/format.h>

#include "engine/gui/Button.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/events/daily_task/QDailyTaskHelper.h"
#include "game/gametools/QGameTools.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/home/rewards/RewardViews.h"
#include "game/playerdata/records/QDailyTaskData.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "game/ui/widgets/QCommonItem.h"

void QTaskItem::Init(int taskId) {
    auto row = QTableManager::Instance().GetDailyTaskByID(taskId);
    // Leaving before _entry is set keeps OnReward tied to the task last shown.
    if (!row) return;
    _entry = row;
    const int param = QDailyTaskHelper::GetTaskParam(row.get());
    if (engine::UiText* label = descLabel.Get()) {
        // The target fills the placeholder in the description; a task without a positive target
        // has its text set without an argument.
        if (param > 0)
            QLocalizeLabel::SetText(*label, row->Desc(), param);
        else
            QLocalizeLabel::SetText(*label, row->Desc());
    }
    if (engine::RectTransform* grid = rewardGrid.Get()) {
        RewardViews::ClearChildren(grid->Owner());
        for (const auto& [id, item] :
             QDropHelper::GetDropItems(row->Dropid(), false).value_or(QDropHelper::DropDict{}))
            if (QCommonItem* view = QGameTools::ShowNormalItem(grid->GetTransform(), item, 1.0f, false))
                // The icons only show what the task pays.
                if (engine::Button* button = view->Owner().GetComponent<engine::Button>()) {
                    // Turned off first, so the icon takes no taps however soon the destruction
                    // takes effect.
                    button->SetInteractable(false);
                    engine::Destroy(*button);
                }
    }
    const DailyTaskState state = QDailyTaskHelper::GetTaskState(taskId);
    if (engine::GameObject* mark = completed.Get()) mark->SetActive(state == DailyTaskState::Completed);
    if (engine::GameObject* button = claimBtn.Get()) button->SetActive(state == DailyTaskState::Reward);
    if (engine::UiText* label = processLabel.Get()) {
        // Progress appears only for an unfinished task with a target: 2 done of 5 reads "2/5".
        const bool shown = state == DailyTaskState::Normal && param > 0;
        label->Owner().SetActive(shown);
        if (shown) {
            const QDailyTaskData* data = QDailyTaskHelper::TaskData();
            label->SetText(fmt::format("{0}/{1}", data ? data->GetProgress(taskId) : 0, param));
        }
    }
}

void QTaskItem::OnReward() {
    if (_entry) GetEventComp().Send(GameEvents::CompleteTask::Create(_entry->Id()));
}

POMVALE_COMPONENT(QTaskItem, "QTaskItem", QComponentBase)
