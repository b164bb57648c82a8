/*
 * Answers callers by joining three sources: the table row found by a family's name, the player's
 * record under that row's id, and the server's clock. The time queries build on each other: the
 * game day gives the row's period, the record's own start overrides it, and the remaining seconds
 * and countdown text follow from that start. Other functions report to analytics, show the opening
 * pop-up, lead from an event dialog to a level, and note the events' state at level start so that
 * a loss can be judged by it.
 */
#include "game/events/live/QEventHelper.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/LiveEventEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/core/utils/CommonUtilsText.h"
#include "game/events/davi_shop/QDaviShopHelper.h"
#include "game/events/mini_garden/QMiniGardenHelper.h"
#include "game/levelflow/dialogs/QGameLevelStartDialog.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/playerdata/QEventsData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QMiniGardenData.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/CommonUtilsLocalization.h"

namespace {

constexpr std::int64_t kDay = 86400;

bool IsWeekly(const QTableEvent::Entry& row) { return row.PeriodType() == "week"; }

}  // namespace

QEventsData* QEventHelper::EventsData() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    QUserData* player = runtime ? runtime->UserData().get() : nullptr;
    return player ? &player->eventsData() : nullptr;
}

EventData* QEventHelper::GetEventData(std::string_view eventType) {
    QEventsData* events = EventsData();
    const int id = GetEventIdByType(eventType);
    return events && id >= 0 ? events->GetEventData(id) : nullptr;
}

int QEventHelper::GetEventIdByType(std::string_view eventType) {
    for (const auto& row : QTableManager::Instance().GetEvent().entries())
        if (IsThisTypeEvent(row->Id(), eventType)) return row->Id();
    return -1;
}

bool QEventHelper::IsThisTypeEvent(int eventId, std::string_view eventType) {
    auto row = QTableManager::Instance().GetEventByID(eventId);
    return row && CommonUtils::IsStringAbsoluteEqualIgnoreCase(row->Type(), eventType);
}

base::DateTime QEventHelper::GameDayStart(const base::DateTime& nowUtc) {
    // Shifting back by the refresh hour before cutting to the date keeps the early hours in the
    // previous game day: 03:00 UTC on the 10th becomes 22:00 on the 9th, is cut to midnight and
    // ends as 05:00 on the 9th.
    return nowUtc.AddHours(-QNewTimeUtils::REFRESH_HOUR_UTC).Date().AddHours(QNewTimeUtils::REFRESH_HOUR_UTC);
}

base::DateTime QEventHelper::GetCurrentOrNextOpenTime(const QTableEvent::Entry& row) {
    const base::DateTime nowUtc = QNewTimeUtils::GetServerUTCDateTime();
    const base::DateTime dayStart = GameDayStart(nowUtc);
    if (!IsWeekly(row)) return dayStart;
    // Monday 1 .. Sunday 7 of the game day, which is still yesterday before 05:00 UTC.
    int weekday = nowUtc.AddHours(-QNewTimeUtils::REFRESH_HOUR_UTC).DayOfWeek();
    if (weekday == 0) weekday = 7;
    // With OpenParam 5 and a duration of 2, a Wednesday (3) gives this Friday, still ahead, which
    // is returned as it is. On Saturday (6) the offset is -1 and the same Friday is running; on
    // Sunday (7) the two days are over, so the start moves on by 7 days.
    const base::DateTime start = dayStart.AddDays(row.OpenParam() - weekday);
    if (nowUtc >= start && nowUtc < start.AddDays(row.Duration())) return start;
    return nowUtc >= start ? start.AddDays(7) : start;
}

base::DateTime QEventHelper::GetEventStartTime(EventName name) {
    const int id = GetEventIdByType(base::EnumName(name));
    auto row = QTableManager::Instance().GetEventByID(id);
    if (!row) return {};
    QEventsData* events = EventsData();
    EventData* record = events ? events->GetEventData(id) : nullptr;
    // A start of 0 or less is treated like a missing record, so the table's period decides.
    return record && record->StartTime() > 0 ? QNewTimeUtils::TimeStampToUtcDateTime(record->StartTime())
                                             : GetCurrentOrNextOpenTime(*row);
}

double QEventHelper::GetEventRemainTime(EventName name) {
    auto row = QTableManager::Instance().GetEventByID(GetEventIdByType(base::EnumName(name)));
    if (!row) return 0;
    const base::DateTime start = GetEventStartTime(name);
    const base::DateTime nowUtc = QNewTimeUtils::GetServerUTCDateTime();
    if (nowUtc < start) return 0;
    // One hour into a two-day period this is 172800 - 3600 = 169200. The result is not held at 0,
    // because the event button tells a period just over from one long over by the negative value.
    return static_cast<double>(row->Duration() * kDay) -
           static_cast<double>(nowUtc.MillisecondsSince(start)) / 1000.0;
}

std::string QEventHelper::CountdownText(EventName name) {
    const double remain = std::max(GetEventRemainTime(name), 0.0);
    return CommonUtils::DurationToHMS(static_cast<std::int64_t>(remain));
}

bool QEventHelper::IsEventOpen(EventName name, bool network) {
    switch (name) {
        case EventName::DaviShop:
            return QDaviShopHelper::IsEventOpen(network);
        case EventName::MiniGarden:
            return QMiniGardenHelper::IsEventOpen(network);
        case EventName::Tournament:
        case EventName::EndlessTreasure:
            // TODO(feature): the tournament and the endless treasure answer through their own
            // queries once they land; until then neither is open for play.
            return false;
    }
    return false;
}

void QEventHelper::SendEventOpen(const std::string& eventName) {
    if (EventData* record = GetEventData(eventName))
        QEventManager::Instance()->Send(GameEvents::BI_EventOpen::Create(eventName, record->uniqueId()));
}

void QEventHelper::SendEventReward(const std::string& eventName) {
    if (EventData* record = GetEventData(eventName))
        QEventManager::Instance()->Send(GameEvents::BI_EventReward::Create(eventName, record->uniqueId()));
}

QGameDialogBase* QEventHelper::PushStartPopup(EventName name, const std::string& dialogName) {
    QUIManager* manager = QUIManager::Existing();
    if (!manager) return nullptr;
    QGameDialogBase* dialog = nullptr;
    try {
        dialog = manager->PushDialog("otherui", dialogName);
    } catch (const std::invalid_argument& error) {
        // An invalid_argument from the push is logged and turned into null, so callers need only
        // test the pointer.
        base::Log::Error("The event pop-up " + dialogName + " cannot be shown: " + error.what());
        return nullptr;
    }
    if (!dialog) return nullptr;
    // The handler runs after this function has returned, so it holds the name by value. The event
    // button refreshes on the first event; the analytics follow.
    dialog->ClosedEvent.Add([name] {
        QEventManager::Instance()->Send(GameEvents::EventOpenDialogClose::Create(name));
        SendEventOpen(std::string(base::EnumName(name)));
    });
    return dialog;
}

void QEventHelper::RecordLevelStart(QEraseMapExtraData& extra) {
    extra.SetIsDaviShopOpen(QDaviShopHelper::IsEventOpen(true));
    QMiniGardenData* garden = QMiniGardenHelper::MiniGardenData();
    const bool gardenOpen = garden && QMiniGardenHelper::IsEventOpen(true);
    // Flower 0 stands for a garden that is not open, which is what RecordLevelLost tests. The
    // record is tested before the open query, so it is not read when null.
    extra.SetMiniGardenRewardId(gardenOpen ? garden->rewardId() : 0);
    extra.SetMiniGardenWaterCount(gardenOpen ? garden->constantWinTimes() : 0);
}

void QEventHelper::RecordLevelLost(const QEraseMapExtraData* extra) {
    // The state kept at level start decides, not the present one: a level begun before the garden
    // opened does not dry the flower.
    if (!extra || extra->miniGardenRewardId() <= 0) return;
    if (QMiniGardenData* garden = QMiniGardenHelper::MiniGardenData()) garden->LevelFailed();
}

void QEventHelper::PlayFromEventDialog(QGameDialogBase& dialog) {
    engine::Ref<QGameDialogBase> self(&dialog);
    dialog.Disappear({}, false);
    QGameRuntime* runtime = QGameRuntime::Existing();
    QUserData* player = runtime ? runtime->UserData().get() : nullptr;
    QEventManager::Instance()->Send(
        GameEvents::EraseLevelPrepare::Create(player ? player->GetLevel() : 1, false, false));
    QUIManager* manager = QUIManager::Existing();
    // The top dialog is read straight after the send, so the start dialog has to be pushed while
    // the event is being handled; otherwise nothing is hooked up to bring this dialog back.
    auto* start = manager ? dynamic_cast<QGameLevelStartDialog*>(manager->GetTop()) : nullptr;
    if (!start) return;
    start->ClosedEvent.Add([self] {
        if (self) self->Appear({});
    });
}
