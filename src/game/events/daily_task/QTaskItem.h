#pragma once

#include <memory>

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/config/tables/QTableDailyTask.h"
#include "game/core/base/QComponentBase.h"

// One row of the daily-task list: what to do, how far it is, what it pays, and its claim button
// or claimed mark.
class QTaskItem : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("descLabel", &QTaskItem::descLabel);
        c.Field("processLabel", &QTaskItem::processLabel);
        c.Field("claimBtn", &QTaskItem::claimBtn);
        c.Field("completed", &QTaskItem::completed);
        c.Field("rewardGrid", &QTaskItem::rewardGrid);
        c.Method("OnReward", &QTaskItem::OnReward);
    }

    // A task id without a row leaves the row as it is.
    void Init(int taskId);
    void OnReward();

    const QTableDailyTask::Entry* entry() const { return _entry.get(); }

    engine::Ref<engine::UiText> descLabel;
    engine::Ref<engine::UiText> processLabel;
    engine::Ref<engine::GameObject> claimBtn;
    engine::Ref<engine::GameObject> completed;
    engine::Ref<engine::RectTransform> rewardGrid;

private:
    std::shared_ptr<const QTableDailyTask::Entry> _entry;
};
