/*
 * Answers questions about daily tasks by joining the task table with the current player's record,
 * keeping no state of its own, so each call reflects the data at that moment.
 */
#include "game/events/daily_task/QDailyTaskHelper.h"

#include "game/config/QTableManager.h"
#include "game/gametools/GameRulesContext.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QDailyTaskData.h"

QDailyTaskData* QDailyTaskHelper::TaskData() {
    QUserData* player = gamerules::Player();
    return player ? &player->dailyTaskData() : nullptr;
}

int QDailyTaskHelper::GetTaskIdByType(DailyTaskType kind) {
    for (const auto& row : QTableManager::Instance().GetDailyTask().entries())
        if (row->Type() == kind) return row->Id();
    // Callers can test for a positive id, as AddProcess does.
    return -1;
}

DailyTaskState QDailyTaskHelper::GetTaskState(int taskId) {
    const QDailyTaskData* data = TaskData();
    // Without a player each task is UnKnow, so HasTaskNotClaimedReward finds nothing to claim.
    return data ? data->GetTaskState(taskId) : DailyTaskState::UnKnow;
}

bool QDailyTaskHelper::HasTaskNotClaimedReward() {
    for (const auto& row : QTableManager::Instance().GetDailyTask().entries())
        if (GetTaskState(row->Id()) == DailyTaskState::Reward) return true;
    return false;
}

bool QDailyTaskHelper::IsAvailable() {
    const QUserData* player = gamerules::Player();
    auto config = gamerules::Config();
    return player && config && player->GetLevel() >= config->DailyTaskLevel();
}
