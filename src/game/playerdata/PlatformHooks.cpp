// The player data's answers to what the platform services ask: the player as analytics describes
// it, and the settings, energy and live-event records the notification planner plans from.
#include "game/platform/PlatformHooks.h"

#include "game/core/runtime/QGameRuntime.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QEventsData.h"
#include "game/playerdata/QGameSettings.h"
#include "game/playerdata/QUserData.h"

namespace {

const QUserData* Record() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime ? runtime->UserData().get() : nullptr;
}

template <typename T, typename Read>
std::function<T()> FromRecord(Read read, T fallback = {}) {
    return [read, fallback]() -> T {
        const QUserData* record = Record();
        return record ? read(*record) : fallback;
    };
}

[[maybe_unused]] const bool kFillsPlatformHooks = [] {
    QPlatformHooks& hooks = QPlatformHooks::Current();
    hooks.playerLevel = FromRecord<int>([](const QUserData& r) { return r.GetLevel(); }, 1);
    hooks.playerGems = FromRecord<std::int64_t>([](const QUserData& r) { return r.GetGems(); });
    hooks.abTestGroup = FromRecord<int>([](const QUserData& r) { return r.abTestGroup(); });
    hooks.facebookId = FromRecord<std::string>([](const QUserData& r) { return r.FacebookId(); });
    hooks.userId = FromRecord<std::string>([](const QUserData& r) { return r.GetUserId(); });
    hooks.notificationsEnabled = [] {
        QGameSettings* settings = QGameSettings::Existing();
        return settings == nullptr || settings->notificationEnabled();
    };
    hooks.energyFullTime = []() -> std::optional<base::DateTime> {
        const QUserData* record = Record();
        if (!record) return std::nullopt;
        return record->energyData().energyFullDateTime().ToLocal();
    };
    hooks.eventRecordStartTime = [](int eventId) -> std::optional<std::int64_t> {
        const QUserData* record = Record();
        const EventData* data = record ? record->eventsData().GetEventData(eventId) : nullptr;
        if (!data) return std::nullopt;
        return data->StartTime();
    };
    return true;
}();

}  // namespace
