// The daily features' answers to what the notification planner asks: whether the daily bonus and
// the daily tasks are open, today's bonus claimed and a task's reward waiting.
#include "game/platform/PlatformHooks.h"

#include "game/events/daily_bonus/QDailyBonusHelper.h"
#include "game/events/daily_task/QDailyTaskHelper.h"
#include "game/playerdata/records/QDailyBonusData.h"

namespace {

[[maybe_unused]] const bool kFillsPlatformHooks = [] {
    QPlatformHooks& hooks = QPlatformHooks::Current();
    hooks.dailyBonusOpen = [] { return QDailyBonusHelper::IsFeatureValid(); };
    hooks.dailyBonusClaimedToday = [] {
        const QDailyBonusData* data = QDailyBonusHelper::Data();
        return data != nullptr && !data->HasNewReward();
    };
    hooks.dailyTaskOpen = [] { return QDailyTaskHelper::IsAvailable(); };
    hooks.dailyTaskRewardWaiting = [] { return QDailyTaskHelper::HasTaskNotClaimedReward(); };
    return true;
}();

}  // namespace
