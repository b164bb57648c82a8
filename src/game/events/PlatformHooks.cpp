// The live events' and daily features' answers to what the notification planner asks: when each
// live event opens, whether the daily bonus and the daily tasks are open, today's bonus claimed and
// a task's reward waiting.
#include "game/config/QTableManager.h"
#include "game/events/daily_bonus/QDailyBonusHelper.h"
#include "game/events/daily_task/QDailyTaskHelper.h"
#include "game/events/live/QEventHelper.h"
#include "game/platform/PlatformHooks.h"
#include "game/playerdata/records/QDailyBonusData.h"

namespace {

[[maybe_unused]] const bool kFillsPlatformHooks = [] {
    QPlatformHooks& hooks = QPlatformHooks::Current();
    hooks.eventOpenTimeUtc = [](int eventId) -> std::optional<base::DateTime> {
        auto row = QTableManager::Instance().GetEventByID(eventId);
        if (!row) return std::nullopt;
        return QEventHelper::GetCurrentOrNextOpenTime(*row);
    };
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
