/*
 * Keeps one game day's task progress and claims, and works out each task's state from them and the
 * task table instead of storing it. RefreshDay dates the list and empties it for another day.
 * Progress enters through SetProcess, which also serves AddProcess, and CompleteTask asks
 * GetTaskState before it records a claim. Changes are reported to the owner when there is one.
 */
#include "game/playerdata/records/QDailyTaskData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/config/QTableManager.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSerializer.h"

namespace {

// A task's target: a row without a count still needs one action.
int Target(const QTableDailyTask::Entry& row) { return std::max(1, row.Param()); }

}  // namespace

QDailyTaskData::QDailyTaskData(QUserData* owner)
    : _userData(owner), _serializer(std::make_unique<QUserDataSerializer<QDailyTaskData>>()) {}

QDailyTaskData::~QDailyTaskData() = default;

const std::vector<QUserDataField<QDailyTaskData>>& QDailyTaskData::SavedFields() {
    static const std::vector<QUserDataField<QDailyTaskData>> fields{
        {"_dayId", &QDailyTaskData::_dayId},
        {"_weekId", &QDailyTaskData::_weekId},
        {"_progress", &QDailyTaskData::_progress},
        {"_completedDailyTasks", &QDailyTaskData::_completedDailyTasks},
        {"_levelWhenTaskRefresh", &QDailyTaskData::_levelWhenTaskRefresh},
    };
    return fields;
}

bool QDailyTaskData::RefreshDay() {
    base::DateTime date;
    if (QNewTimeUtils::isTimeValid()) {
        date = QNewTimeUtils::GetRefreshDataTime();
    } else {
        // A list that already has a day waits for valid time. One that is dated by the creation
        // day here restarts later if the valid game day turns out different.
        if (_dayId != 0) return false;
        date = QNewTimeUtils::TimeStampToUtcDateTime(_userData ? _userData->utcTimeWhenCreate() : 0);
    }
    const int dayInt = QNewTimeUtils::TimeToDateInt(date);
    // Tests for difference, not for later, so a date that moves backwards restarts the list too.
    if (dayInt == _dayId) return false;
    _dayId = dayInt;
    _weekId = QNewTimeUtils::TimeToDateInt(QNewTimeUtils::GetSundayOfTheWeek(date));
    _progress.clear();
    _completedDailyTasks.clear();
    // The level is a snapshot: it keeps its value until the next restart, however far the player
    // advances that day.
    _levelWhenTaskRefresh = _userData ? _userData->GetLevel() : 0;
    if (_userData) _userData->NotifyDataChange();
    return true;
}

int QDailyTaskData::GetProgress(int taskId) const {
    auto found = _progress.find(taskId);
    return found == _progress.end() ? 0 : found->second;
}

void QDailyTaskData::AddProcess(int taskId, int delta) {
    if (taskId <= 0) return;
    SetProcess(taskId, GetProgress(taskId) + delta);
}

void QDailyTaskData::SetProcess(int taskId, int value) {
    // With a target of 5, progress 4 plus 3 is stored as 5. An id without a table row is stored
    // uncapped.
    if (auto row = QTableManager::Instance().GetDailyTaskByID(taskId)) value = std::min(value, Target(*row));
    _progress[taskId] = value;
    if (_userData) _userData->NotifyDataChange();
}

bool QDailyTaskData::IsTaskComplete(int taskId) const {
    return std::find(_completedDailyTasks.begin(), _completedDailyTasks.end(), taskId) !=
           _completedDailyTasks.end();
}

bool QDailyTaskData::CompleteTask(int taskId) {
    // This single test refuses unknown, unfinished and already claimed tasks, which also keeps an
    // id from entering the claimed list twice.
    if (GetTaskState(taskId) != DailyTaskState::Reward) return false;
    _completedDailyTasks.push_back(taskId);
    if (_userData) _userData->NotifyDataChange();
    return true;
}

DailyTaskState QDailyTaskData::GetTaskState(int taskId) const {
    auto row = QTableManager::Instance().GetDailyTaskByID(taskId);
    if (!row) return DailyTaskState::UnKnow;
    // Progress is tested before the claim, so a claimed task whose progress is set back below its
    // target reads Normal again.
    if (GetProgress(taskId) < Target(*row)) return DailyTaskState::Normal;
    return IsTaskComplete(taskId) ? DailyTaskState::Completed : DailyTaskState::Reward;
}

base::Json QDailyTaskData::ToJson() {
    base::Json json;
    _serializer->ToJson(*this, json);
    return json;
}

void QDailyTaskData::FromJson(const base::Json& json) {
    if (json.is_null()) return;
    _serializer->FromJson(*this, json);
}
