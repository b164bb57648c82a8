/*
 * Plans local reminders when the app goes to the background and removes them when it returns.
 * ScheduleNotifications first collects candidates from the events, the full energy and the daily
 * 12:20 and 20:20 slots, then Choose keeps at most one per firing moment, and the result is
 * renumbered and given to the platform. The candidates live in _notifications and are linked and
 * picked through raw pointers, so that list must not be cleared before Choose has finished.
 * Sequence numbers made while collecting are only provisional.
 */
#include "game/platform/QNotificationLogic.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/SceneManager.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/core/utils/CommonUtilsRandom.h"
#include "game/core/utils/CommonUtilsTime.h"
#include "game/platform/PlatformHooks.h"
#include "game/platform/QPlatformUtils.h"
#include "game/platform/QQualityHelper.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "sdk/notifications/Notifications.h"

POMVALE_COMPONENT(QNotificationLogic, "QNotificationLogic", QLogicBase)

namespace {

// Each source numbers its candidates from a base of its own: the first event candidate gets 1001,
// the energy one 2000, the first daily one 3001.
constexpr int kEventSequenceStart = 1000;
constexpr int kEnergyFullSequence = 2000;
constexpr int kDailySequenceStart = 3000;
// A live event must still run this long to be worth a reminder.
constexpr std::int64_t kEventMinimumSeconds = 7200;
constexpr std::int64_t kEventMaximumSeconds = 86'400'000;

// hour:minute:00 of the day of t, in t's kind.
base::DateTime At(const base::DateTime& t, int hour, int minute) {
    return t.Date().AddHours(hour).AddMinutes(minute);
}

std::int64_t SecondsBetween(const base::DateTime& later, const base::DateTime& earlier) {
    return later.MillisecondsSince(earlier) / 1000;
}

base::DateTime LocalNow() { return QNewTimeUtils::GetLocalNowTimeDate(); }

// Accepts plain digits with an optional minus and nothing else: "12" gives 12, while " 12", "+12",
// "12a" and an empty text give no value.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void QNotificationLogic::registerEvents() {
    engine::Ref<QNotificationLogic> self(this);
    _pauseCallback = engine::Application::OnPause([self](bool paused) {
        if (self) self->OnApplicationPause(paused);
    });
    GetEventComp().Listen<GameEvents::DebugNotification>([self](GameEvents::DebugNotification*) {
        if (!self || !IsSupportNotify()) return;
        ClearNotifications();
        self->ScheduleNotifications();
    });
}

void QNotificationLogic::OnDestroy() {
    if (_pauseCallback >= 0) engine::Application::RemoveCallback(_pauseCallback);
    _pauseCallback = -1;
    QLogicBase::OnDestroy();
}

void QNotificationLogic::OnApplicationPause(bool paused) {
    if (!QQualityHelper::enableNotify || !IsSupportNotify()) return;
    if (paused) {
        // Cleared first because ScheduleNotifications returns without calling the platform when it
        // plans nothing, and the old reminders would then stay.
        ClearNotifications();
        ScheduleNotifications();
    } else {
        TrackNotify();
        ClearNotifications();
    }
}

void QNotificationLogic::TrackNotify() {
    if (sdk::NotificationService::Get().OpenedFromNotification()) base::Log::Error("TrackNotify");
}

void QNotificationLogic::ClearNotifications() { QPlatformUtils::Instance().ClearNotifications(nullptr); }

// Takes the first number of the version and wants it above 6: "13.1" passes, "6.0.1" does not.
// Leading dots are skipped, and a version whose first part is empty or not a plain number counts
// as unsupported.
bool QNotificationLogic::IsSupportNotify() {
    const std::string version = QPlatformUtils::Instance().GetPlatformVersion();
    std::size_t start = 0;
    while (start < version.size() && version[start] == '.') ++start;
    const std::size_t end = version.find('.', start);
    const std::string_view first =
        std::string_view(version).substr(start, end == std::string::npos ? end : end - start);
    if (first.empty()) return false;
    std::optional<int> major = ParseInt(first);
    return major && *major > 6;
}

// Returns the reason to refuse the moment, or nothing when it fits. The limits themselves are
// refused: 1800 seconds ahead is too soon and 1801 is enough; 8:00:00 and 22:00:00 are out,
// 8:00:01 and 21:59:59 are in.
std::optional<std::string> QNotificationLogic::IsDateTimeApproriate(const base::DateTime& t,
                                                                    const base::DateTime& now) {
    const std::int64_t ahead = SecondsBetween(t, now);
    if (ahead <= 100) return "less than now";
    // The last offline time is now: a reminder within half an hour of leaving would only annoy.
    if (ahead <= 1800) return "offline time less than 30min";
    const std::int64_t ofDay = SecondsBetween(t, t.Date());
    if (ofDay <= 8 * 3600 || ofDay >= 22 * 3600) return "not between 8:00 - 22:00";
    return std::nullopt;
}

// Reads a comma-separated id list, keeping its order and any duplicates. An empty text gives an
// empty list without an error log; otherwise bad pieces are logged and left out.
std::vector<int> QNotificationLogic::GetNotificationIds(const std::string& text, const std::string& from) {
    std::vector<int> ids;
    if (text.empty()) return ids;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string piece = text.substr(start, comma == std::string::npos ? comma : comma - start);
        // A piece that is not a plain number counts as id 0, so it is kept only if the table has a
        // row 0.
        const int id = ParseInt(piece).value_or(0);
        if (id < 0) {
            base::Log::Error(fmt::format("{} notification id config error", from));
        } else if (!QTableManager::Instance().GetNotificationByID(id)) {
            base::Log::Error(fmt::format("{} notification id {} config error", from, id));
        } else {
            ids.push_back(id);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (ids.empty()) base::Log::Error(fmt::format("{} notification ids config error", from));
    return ids;
}

// Returns null when the table has no such row or the moment is not in the future; callers rely on
// this to drop past slots.
std::shared_ptr<QNotificationLogic::NotificationWithOrder> QNotificationLogic::CreateNotification(
    int seqId, const base::DateTime& t, int notificationId, NotificationType type) const {
    auto row = QTableManager::Instance().GetNotificationByID(notificationId);
    if (!row) return nullptr;
    // The moment as true Unix seconds, through the zone of its own day, so that a reminder planned
    // across a daylight-saving change still fires at its local time.
    const std::int64_t endTime = t.ToUnixSeconds();
    const std::int64_t now = QNewTimeUtils::GetLocalNowTime();
    if (now >= endTime) return nullptr;
    const QLocalizationManager* localization = QLocalizationManager::Existing();
    auto translate = [localization](const std::string& key) {
        return localization ? localization->Translate(key) : key;
    };
    auto candidate = std::make_shared<NotificationWithOrder>();
    QNotification::sNotification& record = candidate->notifycation;
    record.id = seqId;
    record.seqId = seqId;
    record.endTime = static_cast<int>(endTime);
    record.seconds = static_cast<int>(endTime - now);
    record.title = translate(row->Title());
    record.text = translate(row->Desc());
    record.intervalSeconds = 0;
    record.extra = fmt::format("{{id : {}}}", seqId);
    candidate->order = row->Order();
    candidate->type = type;
    candidate->notificationId = notificationId;
    candidate->debugInfo =
        fmt::format("{} {} at {}", row->Name(), notificationId, t.Format("yyyy-MM-dd HH:mm"));
    return candidate;
}

// With pair set, links the candidate to listed 12:20 reminders with the same notification id that
// fire less than a day before it. A 20:20 bonus reminder comes 28800 seconds after that day's
// 12:20 one and is linked to it; the 12:20 one of the day before is 115200 seconds away and is
// not. Choose lets at most one of a linked pair through.
void QNotificationLogic::AddNotification(std::shared_ptr<NotificationWithOrder> candidate,
                                         const base::DateTime& moment, bool pair) {
    if (!candidate) return;
    if (pair) {
        for (const auto& listed : _notifications) {
            if (listed->notificationId != candidate->notificationId) continue;
            if (listed->type != NotificationType::notificationOn1220) continue;
            const int before = candidate->notifycation.endTime - listed->notifycation.endTime;
            if (before < 1 || before > SECONDS_IN_DAY - 1) continue;
            // Raw pointers in both directions: they stay valid because _notifications owns both
            // candidates until the next clear.
            listed->mutexNotification = candidate.get();
            candidate->mutexNotification = listed.get();
        }
    }
    _notifications.push_back(std::move(candidate));
    _scheduledDateTimes.push_back(moment);
}

std::vector<QNotification::sNotification> QNotificationLogic::ScheduleNotifications() {
    _notifications.clear();
    _scheduledDateTimes.clear();
    if (!AskHook(QPlatformHooks::Current().notificationsEnabled, true)) return {};
    ScheduleNotificationsForEvent();
    ScheduleNotificationsForEnergyFull();
    ScheduleNotificationsNormal(12);
    // Must run after the 12:20 pass: AddNotification links a candidate only to 12:20 reminders
    // already in the list.
    ScheduleNotificationsNormal(20);
    if (_notifications.empty()) return {};
    std::vector<QNotification::sNotification> result = Choose();
    if (result.empty()) return result;
    // The two daily passes use the same numbers, so ids become unique only here; the list is
    // already in firing order.
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i].id = static_cast<int>(i);
        result[i].seqId = static_cast<int>(i);
    }
    QPlatformUtils::Instance().ScheduleNotifications(result, nullptr);
    return result;
}

// Walks the firing moments from earliest to latest, as the map sorts them, and takes at most one
// candidate from each, so the cap MAX_NOTIFICATION_COUNT cuts the latest ones. A moment whose
// candidates are all excluded yields nothing.
std::vector<QNotification::sNotification> QNotificationLogic::Choose() const {
    std::map<int, std::vector<NotificationWithOrder*>> groups;
    for (const auto& candidate : _notifications)
        groups[candidate->notifycation.endTime].push_back(candidate.get());
    std::vector<const NotificationWithOrder*> excluded;
    std::vector<QNotification::sNotification> result;
    for (auto& [endTime, group] : groups) {
        std::stable_sort(group.begin(), group.end(),
                         [](const NotificationWithOrder* a, const NotificationWithOrder* b) {
                             return a->order > b->order;
                         });
        std::optional<int> fixed;
        std::vector<NotificationWithOrder*> picks;
        for (NotificationWithOrder* candidate : group) {
            if (std::find(excluded.begin(), excluded.end(), candidate) != excluded.end()) continue;
            // The group is sorted by falling order, so the first one left sets the order to match:
            // 3, 3, 1, 0 leaves the two 3s, and 0, 0 leaves both. One of the picks is then drawn
            // at random.
            if (!fixed && candidate->order != 0) fixed = candidate->order;
            if (fixed ? candidate->order == *fixed : candidate->order == 0) picks.push_back(candidate);
        }
        if (picks.empty()) continue;
        const int index = CommonUtils::GetRandomSource().Range(0, static_cast<int>(picks.size()));
        const NotificationWithOrder* chosen = picks[static_cast<std::size_t>(index)];
        // Keeps the same reminder from firing twice in a day: once the 12:20 bonus one is chosen,
        // the 20:20 slot goes to another candidate or stays empty.
        if (chosen->mutexNotification) excluded.push_back(chosen->mutexNotification);
        result.push_back(chosen->notifycation);
        if (static_cast<int>(result.size()) >= MAX_NOTIFICATION_COUNT) break;
    }
    return result;
}

// Adds a start reminder, an end reminder and daily notices for each event that passes the checks,
// each under its own condition. The counter runs on through all events; a start or end candidate
// that comes back null still uses up its number.
void QNotificationLogic::ScheduleNotificationsForEvent() {
    const QPlatformHooks& hooks = QPlatformHooks::Current();
    if (!hooks.eventOpenTimeUtc) return;
    const QTableEvent& table = QTableManager::Instance().GetEvent();
    // The tournament calls players back by itself; the first row of its family names it.
    int tournamentId = -1;
    for (const auto& row : table.entries()) {
        if (row->Type() == "Tournament") {
            tournamentId = row->Id();
            break;
        }
    }
    const int level = AskHook(hooks.playerLevel, 1);
    const base::DateTime now = QNewTimeUtils::GetServerUTCDateTime().ToLocal();
    int counter = kEventSequenceStart;
    for (const auto& row : table.entries()) {
        if (level < row->NeedLevel() || row->Id() == tournamentId) continue;
        std::optional<base::DateTime> openUtc = hooks.eventOpenTimeUtc(row->Id());
        if (!openUtc) continue;
        const base::DateTime open = openUtc->ToLocal();
        const base::DateTime end = open.AddDays(row->Duration());
        base::DateTime ref = QNewTimeUtils::local1970();
        if (hooks.eventRecordStartTime) {
            if (auto start = hooks.eventRecordStartTime(row->Id()))
                ref = base::DateTime::FromUnixSeconds(*start).ToLocal();
        }
        const std::int64_t left = SecondsBetween(end, now);
        if (now >= end || left < kEventMinimumSeconds || left > kEventMaximumSeconds) continue;
        // Leaves out an opening that comes too soon after the recorded start. With a duration of 3
        // days and an interval of 4, an opening 5 days later is dropped and one 7 days later is
        // kept. With no recorded start the gap is counted from 1970 and is far too long to matter.
        const std::int64_t sinceRef = SecondsBetween(open, ref);
        if (sinceRef > 100 &&
            sinceRef < static_cast<std::int64_t>(row->Duration() + row->MinInterval()) * SECONDS_IN_DAY) {
            continue;
        }
        if (now < open) {
            // The first 12:20 or 20:20 after the opening: 10:00 leads to 12:20, 15:00 to 20:20
            // that day and 21:00 to 12:20 the next day.
            base::DateTime t = open < At(open, 12, 20)   ? At(open, 12, 20)
                               : open < At(open, 20, 20) ? At(open, 20, 20)
                                                         : At(open.AddDays(1), 12, 20);
            if (auto reason = IsDateTimeApproriate(t, now)) {
                base::Log::Info(fmt::format("notification ignored: {}", *reason));
            } else if (auto candidate = CreateNotification(++counter, t, row->NotificationStartId(),
                                                           NotificationType::allEvent)) {
                _notifications.push_back(std::move(candidate));
            }
        }
        if (open < end.AddDays(-1)) {
            // The last 12:20 or 20:20 before the end: 21:00 leads to 20:20, 15:00 to 12:20 that
            // day and 10:00 to 20:20 the day before.
            base::DateTime t = end > At(end, 20, 20)   ? At(end, 20, 20)
                               : end > At(end, 12, 20) ? At(end, 12, 20)
                                                       : At(end.AddDays(-1), 20, 20);
            if (auto reason = IsDateTimeApproriate(t, now)) {
                base::Log::Info(fmt::format("notification ignored: {}", *reason));
            } else if (CommonUtils::IsSameDay(t, now)) {
                base::Log::Info("notification ignored: sameday");
            } else if (auto candidate = CreateNotification(++counter, t, row->NotificationEndId(),
                                                           NotificationType::allEvent)) {
                _notifications.push_back(std::move(candidate));
            }
        }
        if (open < end.AddDays(-2)) {
            std::vector<int> ids = GetNotificationIds(row->NotificationNoticeId(), "event");
            if (!ids.empty()) {
                counter = ScheduleNotice(ids, counter, open.AddDays(1), end.AddDays(-1), 12, 20,
                                         NotificationType::allEvent);
            }
        }
    }
}

// Plans one notice a day, taking the ids in turn. From Tuesday 8:00 to Friday 8:00 at 12:20, all
// still ahead, that gives Tuesday, Wednesday and Thursday, and two ids a and b come as a, b, a.
// Returns the last number used, so that the next event counts on from it.
int QNotificationLogic::ScheduleNotice(const std::vector<int>& ids, int counter, base::DateTime from,
                                       const base::DateTime& to, int hour, int minute,
                                       NotificationType type) {
    const base::DateTime today = LocalNow();
    std::size_t count = 0;
    for (base::DateTime cursor = from; cursor < to;) {
        const int id = ids[count % ids.size()];
        const base::DateTime t = At(cursor, hour, minute);
        // Moved on before the check below, since a skipped day would otherwise repeat forever.
        cursor = cursor.AddDays(1);
        if (CommonUtils::IsSameDay(t, today)) continue;
        if (auto candidate = CreateNotification(counter + 1, t, id, type)) {
            ++counter;
            _notifications.push_back(std::move(candidate));
            _scheduledDateTimes.push_back(t);
        }
        ++count;
    }
    return counter;
}

void QNotificationLogic::ScheduleNotificationsForEnergyFull() {
    const base::DateTime now = LocalNow();
    std::optional<base::DateTime> full = AskHook(QPlatformHooks::Current().energyFullTime);
    // With no time known, now takes its place and is refused below as too soon, so no reminder is
    // made.
    const base::DateTime t = full ? *full : now;
    if (auto reason = IsDateTimeApproriate(t, now)) {
        base::Log::Info(fmt::format("notification energy full ignored: {}", *reason));
        return;
    }
    AddNotification(
        CreateNotification(kEnergyFullSequence, t, kEnergyNotificationId, NotificationType::energyFull), t,
        false);
}

// Plans the 12:20 or 20:20 slot for today and the following days. One slot can get bonus, task and
// energy candidates with the same firing time; Choose settles which one stays.
void QNotificationLogic::ScheduleNotificationsNormal(int clock) {
    const QPlatformHooks& hooks = QPlatformHooks::Current();
    const base::DateTime now = LocalNow();
    const base::DateTime base = At(now, clock, 20);
    const NotificationType type =
        clock == 20 ? NotificationType::notificationOn2020 : NotificationType::notificationOn1220;
    const base::DateTime boundary = QNewTimeUtils::GetNextRefreshTimeInLocalZone();
    const std::optional<base::DateTime> full = AskHook(hooks.energyFullTime);
    // No known time counts as full already, so each slot that passes the time check gets an energy
    // candidate.
    const base::DateTime energyFull = full ? *full : now;
    const bool bonusOpen = AskHook(hooks.dailyBonusOpen, false);
    const bool bonusClaimed = AskHook(hooks.dailyBonusClaimedToday, false);
    const bool taskOpen = AskHook(hooks.dailyTaskOpen, false);
    const bool taskReward = AskHook(hooks.dailyTaskRewardWaiting, false);
    int sequence = kDailySequenceStart;
    for (int k = 0; k < MAX_TIMES_OF_NOTIFICATION_1220; ++k) {
        const base::DateTime t = base.AddDays(k);
        if (auto reason = IsDateTimeApproriate(t, now)) {
            base::Log::Info(fmt::format("notification {}20({}) ignored: {}", clock, k, *reason));
            continue;
        }
        // A claim counts only until the next refresh: with a refresh at midnight, today's 20:20
        // slot gets no bonus reminder and tomorrow's 12:20 slot does.
        if (bonusOpen && (t >= boundary || !bonusClaimed)) {
            AddNotification(CreateNotification(++sequence, t, kDailyBonusNotificationId, type), t, true);
        }
        if (taskOpen) {
            const int id =
                t < boundary && taskReward ? kDailyTaskRewardNotificationId : kDailyTaskNotificationId;
            AddNotification(CreateNotification(++sequence, t, id, type), t, true);
        }
        if (t >= energyFull)
            AddNotification(CreateNotification(++sequence, t, kEnergyNotificationId, type), t, true);
    }
}
