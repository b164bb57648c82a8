/*
 * Decides which live events are open, keeps that in the player's event records and announces the
 * changes. A check runs every second, on game start and when the time state changes. It takes each
 * table row through the level gate and then through the newcomers' run, the forced run or the
 * regular schedule. These paths change a record's state through Open and Close, which also send
 * the matching event. Separately, the class opens an event's main dialog and answers the pop-up
 * queue's offer to animate newly won candies.
 */
#include "game/events/live/QEventControlLogic.h"

#include <functional>
#include <string>

#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/LiveEventEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/TimeEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/core/utils/CommonUtilsTime.h"
#include "game/events/davi_shop/QDaviShopHelper.h"
#include "game/events/live/QEventHelper.h"
#include "game/gametools/QGameTools.h"
#include "game/home/main/QMainDialog.h"
#include "game/playerdata/QEventsData.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QUIManager.h"

namespace {

// Seconds in a day, held in 64 bits because long spans overflow 32: 25000 days are already
// 2160000000 seconds.
constexpr std::int64_t kDay = 86400;

QUserData* Player() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime ? runtime->UserData().get() : nullptr;
}

// A null record, meaning the event has never been opened for this player, counts as not open.
bool IsOpen(const EventData* record) {
    return record && record->state() == static_cast<int>(QEventControlLogic::EventState::Open);
}

std::int64_t Length(const QTableEvent::Entry& row) { return row.Duration() * kDay; }
std::int64_t LengthWithPause(const QTableEvent::Entry& row) {
    return (row.Duration() + row.MinInterval()) * kDay;
}

}  // namespace

// The event-score pop-up's answer to one offer of the pop-up queue.
struct EventScoreOffer {
    // Lets the queue go on. PopEventScore calls it with an empty reference, at once when there is
    // nothing to animate and otherwise after the animation's second.
    std::function<void(engine::Ref<QGameDialogBase>)> trigger;
    // Called only when an animation will play, before the wait begins.
    std::function<void()> holdQuene;
};

void QEventControlLogic::registerEvents() {
    auto& events = GetEventComp();
    engine::Ref<QEventControlLogic> self(this);
    events.Listen<TimeProps::TimeState>([self](TimeProps::TimeState* e) {
        if (self && e) self->CheckEvents(e->isTimeValid);
    });
    events.Listen<GameEvents::GameStart>([self](GameEvents::GameStart*) {
        if (self) self->CheckEvents(QNewTimeUtils::isTimeValid());
    });
    events.Listen<GameEvents::TryPopDialog>([self](GameEvents::TryPopDialog* e) {
        if (self && e && e->eventType == PopEvent::event_score)
            self->PopEventScore({e->trigger, e->holdQuene});
    });
    events.Listen<GameEvents::OpenEventMainDialog>([self](GameEvents::OpenEventMainDialog* e) {
        if (self && e) self->OpenEventMainDialog(e->eventName);
    });
    // The first check runs at once, without waiting for the timer's first tick.
    UpdateOneSecond();
    CommonUtils::ScheduleTimedCallback(SceneObject(), 1.0f,
                                       [self] { return !self || self->UpdateOneSecond(); });
}

// The constant false keeps the timer going; it ends only when the logic object itself is gone.
bool QEventControlLogic::UpdateOneSecond() {
    CheckEvents(QNewTimeUtils::isTimeValid());
    return false;
}

void QEventControlLogic::CheckEvents(bool isTimeValid) {
    if (!Player()) return;
    // A family's handler may reload tables or records; walk a copy of the row list.
    const auto rows = QTableManager::Instance().GetEvent().entries();
    for (const auto& row : rows) CheckEvent(*row, isTimeValid);
}

// The order of the tests matters: the level gate comes first, then the newcomers' run, which can
// claim the row for itself, then the forced run, and only what remains follows the schedule.
void QEventControlLogic::CheckEvent(const QTableEvent::Entry& row, bool isTimeValid) {
    QUserData* player = Player();
    if (!player) return;
    EventData* record = player->eventsData().GetEventData(row.Id());
    // An event that was open is closed if the player is below its level; a forced event ignores
    // the level.
    if (player->GetLevel() < row.NeedLevel() && !IsEventMustOpen(row)) {
        if (IsOpen(record)) Close(*record);
        return;
    }
    if (row.Isfornewer() == 1 && CheckNewcomers(row, record, isTimeValid)) return;
    if (IsEventMustOpen(row)) {
        CheckForced(row, record);
        return;
    }
    CheckPeriodic(row, record, isTimeValid);
}

// Returns true when the newcomers' run has settled the row for this check, and false to let the
// later rules decide. With a duration of 3 days and a pause of 2, the run may be open up to day 3,
// the row stays closed until day 5, and from then on the result is false.
bool QEventControlLogic::CheckNewcomers(const QTableEvent::Entry& row, EventData*& record, bool isTimeValid) {
    QUserData* player = Player();
    const std::int64_t now = QNewTimeUtils::GetServerTime();
    if (record && record->isForNewer()) {
        const std::int64_t since = now - record->StartTime();
        if (IsOpen(record)) {
            if (since <= Length(row)) return true;
            Close(*record);
        } else if (since <= Length(row)) {
            // Passing the record's own id makes Open resume the same run and leave its start time
            // alone.
            Open(*record, record->uniqueId(), static_cast<double>(Length(row)), record->StartTime(), true);
            return true;
        }
        // The newcomers' run is over; once its pause has passed the row serves as any other.
        return since < LengthWithPause(row);
    }
    // The run is offered only to a player without a record who stands exactly at the needed level;
    // one already past it goes straight to the regular schedule.
    if (record || player->GetLevel() != row.NeedLevel()) return false;
    // With an unconfirmed clock nothing is created, yet the row still counts as handled, so the
    // regular schedule cannot take the newcomer's place meanwhile.
    if (isTimeValid) {
        const base::DateTime dayStart = QEventHelper::GameDayStart(QNewTimeUtils::GetServerUTCDateTime());
        const int start = static_cast<int>(QNewTimeUtils::UtcDateTimeToTimeStamp(dayStart));
        record = player->eventsData().AddEventData(row.Id());
        Open(*record, QNewTimeUtils::TimeToDateInt(dayStart), static_cast<double>(Length(row)), start, true);
        // Open writes the start only when it begins a new period, so it is set here whatever Open
        // decided.
        record->SetStartTime(start);
    }
    return true;
}

// A forced run starts at the current moment, not at a scheduled date, and does not ask whether the
// time is valid.
void QEventControlLogic::CheckForced(const QTableEvent::Entry& row, EventData* record) {
    const std::int64_t now = QNewTimeUtils::GetServerTime();
    const int today = QNewTimeUtils::TimeToDateInt(QNewTimeUtils::GetServerUTCDateTime());
    if (IsOpen(record)) {
        if (now - record->StartTime() > Length(row)) Close(*record);
        return;
    }
    if (!record) record = Player()->eventsData().AddEventData(row.Id());
    Open(*record, today, static_cast<double>(Length(row)), static_cast<int>(now), false);
    GetEventComp().Send(GameEvents::IosPrivilegeOpenEvent::Create(row.Id()));
}

// The period is half-open: the start belongs to it and the end does not. The start's date serves
// as its id, which tells a record of this period from an older one. With a 3-day duration, two and
// a half days after the start, remain is 43200 seconds.
void QEventControlLogic::CheckPeriodic(const QTableEvent::Entry& row, EventData* record, bool isTimeValid) {
    const base::DateTime nowUtc = QNewTimeUtils::GetServerUTCDateTime();
    const base::DateTime start = QEventHelper::GetCurrentOrNextOpenTime(row);
    const base::DateTime end = start.AddDays(row.Duration());
    if (nowUtc < start || nowUtc >= end) {
        if (IsOpen(record)) Close(*record);
        return;
    }
    const double remain = static_cast<double>(end.MillisecondsSince(nowUtc)) / 1000.0;
    const int period = QNewTimeUtils::TimeToDateInt(start);
    const int startTime = static_cast<int>(QNewTimeUtils::UtcDateTimeToTimeStamp(start));
    if (!record) {
        if (!isTimeValid) return;
        record = Player()->eventsData().AddEventData(row.Id());
        Open(*record, period, remain, startTime, false);
    } else if (!IsOpen(record)) {
        // A record closed within its own period is reopened by the next check, even with an
        // unconfirmed clock. Moving on to a new period needs a valid time.
        if (period == record->uniqueId() || isTimeValid) Open(*record, period, remain, startTime, false);
    } else if (period != record->uniqueId()) {
        // The record is still open from an older period. Open either replaces it or, if it refuses
        // the new one, closes it; without a valid time it is just closed.
        if (isTimeValid)
            Open(*record, period, remain, startTime, false);
        else
            Close(*record);
    }
}

void QEventControlLogic::Open(EventData& eventData, int uniqueId, double remain, int startTime,
                              bool isForNewer) {
    // Same period: only the state changes, and the event carries false to tell a resumed period
    // from a new one. Id, start time and newcomer flag stay as they were.
    if (uniqueId == eventData.uniqueId()) {
        eventData.SetState(static_cast<int>(EventState::Open));
        GetEventComp().Send(GameEvents::EventOpen::Create(eventData.eventId(), false, uniqueId));
        return;
    }
    auto row = QTableManager::Instance().GetEventByID(eventData.eventId());
    const std::int64_t now = QNewTimeUtils::GetServerTime();
    // A new period needs the last start to lie a full duration plus pause back. With 3 and 2 days,
    // a start 4 days ago is refused and one 5 days ago is accepted. A record that has never
    // started passes, as does one without a table row.
    const bool rested =
        !row || eventData.StartTime() <= 0 || now - eventData.StartTime() >= LengthWithPause(*row);
    if (remain > QEventHelper::EVENT_MIN_TIME && rested) {
        eventData.SetState(static_cast<int>(EventState::Open));
        eventData.SetUniqueId(uniqueId);
        eventData.SetIsForNewer(isForNewer);
        eventData.SetStartTime(startTime);
        // Sent after the fields are written, so a listener that reads the record finds the new
        // period.
        GetEventComp().Send(GameEvents::EventOpen::Create(eventData.eventId(), true, uniqueId));
        return;
    }
    // The new period was refused, so an older one still marked open must not linger. A closed
    // record is left as it is and tried again at a later check.
    if (IsOpen(&eventData)) Close(eventData);
}

void QEventControlLogic::Close(EventData& eventData) {
    eventData.SetState(static_cast<int>(EventState::Close));
    GetEventComp().Send(GameEvents::EventClose::Create(eventData.eventId()));
}

// Holds for a single row, the endless treasure's, and only while the runtime's iosPrivilege is
// set.
bool QEventControlLogic::IsEventMustOpen(const QTableEvent::Entry& row) const {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime && runtime->iosPrivilege() &&
           row.Id() == QEventHelper::GetEventIdByType(base::EnumName(EventName::EndlessTreasure));
}

void QEventControlLogic::OpenEventMainDialog(EventName name) {
    std::string dialog;
    switch (name) {
        case EventName::DaviShop:
            dialog = "Main_Davi_Shop_Dialog";
            break;
        case EventName::MiniGarden:
            dialog = "Main_Mini_Garden_Dialog";
            break;
        case EventName::Tournament:
            dialog = "Main_Tournament_Dialog";
            break;
        case EventName::EndlessTreasure:
            dialog = "Main_Endless_Chest_Dialog";
            break;
    }
    // The answer may come later, so the dialog's name is copied into the callback and the manager
    // is looked up there.
    QGameTools::CheckNetwork([dialog](bool online) {
        QUIManager* manager = QUIManager::Existing();
        if (!online || !manager) return;
        try {
            manager->PushDialog("otherui", dialog);
        } catch (const std::invalid_argument& error) {
            base::Log::Error("The event dialog " + dialog + " cannot be shown: " + error.what());
        }
    });
}

void QEventControlLogic::PopEventScore(EventScoreOffer offer) {
    engine::Ref<QEventControlLogic> self(this);
    bool animate = false;
    if (QDaviShopHelper::IsEventOpen(true) && QDaviShopHelper::candyAddCount > 0) {
        animate = true;
        const int candies = QDaviShopHelper::candyAddCount;
        // Taken before the delay, so another offer in the meantime does not animate the same
        // candies twice.
        QDaviShopHelper::candyAddCount = 0;
        BehaviourExt::Delay(this, 0.1f, [self, candies] {
            if (self)
                self->GetEventComp().Send(
                    GameEvents::EventAddScoreAnimation::Create(candies, EventName::DaviShop));
        });
    }
    // TODO(feature): the tournament's points of the last level animate on its button the same way
    // once the tournament lands.
    if (!animate) {
        if (offer.trigger) offer.trigger({});
        return;
    }
    if (offer.holdQuene) offer.holdQuene();
    QUIManager* manager = QUIManager::Existing();
    engine::Ref<QMainDialog> home(
        manager ? dynamic_cast<QMainDialog*>(manager->FindDialogByName("Main_Dialog")) : nullptr);
    // The mask covers the home dialog while the animation, sent after 0.1 seconds, has the
    // remaining 0.9 to play.
    if (home) home->SetMask(true);
    BehaviourExt::Delay(this, 1.0f, [home, trigger = offer.trigger] {
        if (home) home->SetMask(false);
        // Runs even when there is no home dialog, since the held queue waits for it.
        if (trigger) trigger({});
    });
}

POMVALE_COMPONENT(QEventControlLogic, "QEventControlLogic", QLogicBase)
