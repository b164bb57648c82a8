#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "game/config/tables/QTableEvent.h"
#include "game/core/types/EventName.h"

class EventData;
class QGameDialogBase;
class QEraseMapExtraData;
class QEventsData;

// Time and state questions about the live events, answered from the "event" table, the player's
// event records and the server's clock. A family names its rows by its value name in their type.
class QEventHelper {
public:
    // Below this many seconds left, a period is not begun.
    static inline int EVENT_MIN_TIME = 7200;
    // The developer's switch that hides the tournament's button and its start pop-up.
    static inline bool isTournamentHide = false;

    // The event records of the current player, or null without a player.
    static QEventsData* EventsData();
    // The record of the family's first row, or null.
    static EventData* GetEventData(std::string_view eventType);

    // The id of the first row of that family in table order; -1 when none.
    static int GetEventIdByType(std::string_view eventType);
    // The row of that id exists and is of that family (letter case ignored).
    static bool IsThisTypeEvent(int eventId, std::string_view eventType);

    // The start of the row's current or next period as a UTC date-time: today's game day for a
    // daily row; for a weekly row its weekday's 05:00 UTC this week while that period runs or is
    // still to come, else next week's.
    static base::DateTime GetCurrentOrNextOpenTime(const QTableEvent::Entry& row);
    // Seconds left of the family's period, counted from the record's start (or the row's period
    // start without one); 0 before the start or without a row, negative once it is over.
    static double GetEventRemainTime(EventName name);
    // The start the remaining time counts from: the record's, else the row's period start; the
    // epoch without a row.
    static base::DateTime GetEventStartTime(EventName name);
    // The remaining time as the event screens show it: never below 0, hours past a day kept.
    static std::string CountdownText(EventName name);
    // Running and its start pop-up shown (and, with network, not long offline).
    static bool IsEventOpen(EventName name, bool network);
    static bool IsTournamentHide() { return isTournamentHide; }

    // The analytics of a family's opening and of a granted reward, with the period's id; nothing
    // without a record.
    static void SendEventOpen(const std::string& eventName);
    static void SendEventReward(const std::string& eventName);

    // Pushes a family's opening pop-up from "otherui"; when it closes, tells the family's button
    // and reports the opening. Null when it cannot be shown.
    static QGameDialogBase* PushStartPopup(EventName name, const std::string& dialogName);

    // From an event's dialog to the player's level: the dialog steps aside, the level's start
    // dialog opens, and the event's dialog comes back when that one closes.
    static void PlayFromEventDialog(QGameDialogBase& dialog);

    // What a level keeps of the running events as it starts: whether the candy shop is open, and
    // the garden's flower and waterings while the garden is open (flower 0 when it is not).
    static void RecordLevelStart(QEraseMapExtraData& extra);
    // A lost level that began with the garden open dries the flower out.
    static void RecordLevelLost(const QEraseMapExtraData* extra);

    // The game day's start (05:00 UTC) that the server's clock is in.
    static base::DateTime GameDayStart(const base::DateTime& nowUtc);
};
