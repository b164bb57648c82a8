#pragma once

#include <memory>
#include <vector>

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/config/tables/QTableDailyTask.h"
#include "game/events/daily_task/QTaskItem.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// The daily-task dialog "Main_Daily_Task_Dialog": every task of the table, claimable ones first,
// then those in progress, then the claimed, and when the list starts again.
class QMainDailyTaskDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("taskGrid", &QMainDailyTaskDialog::taskGrid);
        c.Field("taskTemplate", &QMainDailyTaskDialog::taskTemplate);
        c.Field("dayRefreshTip", &QMainDailyTaskDialog::dayRefreshTip);
    }

    void ShowTaskList();
    void UpdateDailyRefreshTime();
    void UpdateUI();

    const std::vector<std::shared_ptr<const QTableDailyTask::Entry>>& taskList() const { return _taskList; }

    engine::Ref<engine::RectTransform> taskGrid;
    engine::Ref<QTaskItem> taskTemplate;
    engine::Ref<engine::UiText> dayRefreshTip;

protected:
    void Start() override;

private:
    std::vector<std::shared_ptr<const QTableDailyTask::Entry>> _taskList;
};
