#pragma once

#include <memory>
#include <vector>

#include "base/OrderedMap.h"
#include "game/core/types/DailyTaskState.h"
#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/QUserDataSerializerFwd.h"

class QUserData;

// The daily tasks of the player record: the game day the list belongs to, the progress of each
// task by its table id and the tasks claimed that day. A new game day clears progress and claims.
class QDailyTaskData final : public IJsonUserData {
public:
    explicit QDailyTaskData(QUserData* owner);
    ~QDailyTaskData() override;

    int dayId() const { return _dayId; }
    int weekId() const { return _weekId; }
    int levelWhenTaskRefresh() const { return _levelWhenTaskRefresh; }
    const std::vector<int>& completedDailyTasks() const { return _completedDailyTasks; }

    // Restarts the list when the game day differs from the list's; true when it restarted. Without
    // server time only a list that never started is dated, by the account's creation day.
    bool RefreshDay();
    bool IsFirstUnlock() const { return _dayId == 0; }

    int GetProgress(int taskId) const;
    // Ids of 0 and below are no task and change nothing.
    void AddProcess(int taskId, int delta);
    // Capped at the task's target when its row exists; there is no lower bound.
    void SetProcess(int taskId, int value);
    bool IsTaskComplete(int taskId) const;
    // Records the claim only while the task is claimable.
    bool CompleteTask(int taskId);
    DailyTaskState GetTaskState(int taskId) const;

    base::Json ToJson() override;
    // A null document leaves the record as it is.
    void FromJson(const base::Json& json) override;

    static const std::vector<QUserDataField<QDailyTaskData>>& SavedFields();

private:
    QUserData* _userData;
    std::unique_ptr<QUserDataSerializer<QDailyTaskData>> _serializer;
    int _dayId = 0;
    int _weekId = 0;
    base::OrderedMap<int, int> _progress;
    std::vector<int> _completedDailyTasks;
    int _levelWhenTaskRefresh = 0;
};
