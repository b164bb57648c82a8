#pragma once

#include "game/config/tables/QTableDailyTask.h"
#include "game/core/types/DailyTaskState.h"
#include "game/core/types/DailyTaskType.h"

class QDailyTaskData;

// Look-ups of the daily tasks over their table and the current player record.
class QDailyTaskHelper {
public:
    // The current player's record; null without a player.
    static QDailyTaskData* TaskData();
    // The first task of a kind in table order; -1 when none.
    static int GetTaskIdByType(DailyTaskType kind);
    static DailyTaskState GetTaskState(int taskId);
    static int GetTaskParam(const QTableDailyTask::Entry* row) { return row ? row->Param() : 0; }
    // Some task waits to be claimed.
    static bool HasTaskNotClaimedReward();
    static bool IsRewardNotClaimed() { return HasTaskNotClaimedReward(); }
    // The player reached the tasks' level.
    static bool IsAvailable();
};
