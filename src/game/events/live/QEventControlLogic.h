#pragma once

#include "base/EnumNames.h"
#include "game/config/tables/QTableEvent.h"
#include "game/core/base/QLogicBase.h"
#include "game/core/types/EventName.h"

class EventData;
class LoopedCallback;

// Opens and closes the live events by the rows of the "event" table and the game day: once at
// game start, whenever the time state changes and every second after. It keeps one record per
// event in the player record and tells the families through EventOpen and EventClose; it also
// plays the home screen's event-score pop-up and opens a family's main dialog.
class QEventControlLogic : public QLogicBase {
public:
    POMVALE_NESTED_ENUM(EventState, int, Close = 0, Open = 1)

    void registerEvents() override;

    // One pass of the scheduler; false, so that the repeating timer goes on.
    bool UpdateOneSecond();
    // Walks every row once. Without valid server time no new period and no newcomers' run begins;
    // the running period's records still reopen.
    void CheckEvents(bool isTimeValid);
    // Opens the record for a period: the same period reopens at once; a new one begins only with
    // more than EVENT_MIN_TIME left and once the row's length and pause have passed since the last
    // start. Otherwise an open record is closed.
    void Open(EventData& eventData, int uniqueId, double remain, int startTime, bool isForNewer);
    void Close(EventData& eventData);
    // The developer's privilege forces the endless treasure open whatever the level gate says.
    bool IsEventMustOpen(const QTableEvent::Entry& row) const;
    // After a network check, pushes the family's main dialog.
    void OpenEventMainDialog(EventName name);

private:
    void CheckEvent(const QTableEvent::Entry& row, bool isTimeValid);
    // The newcomers' rule of a row; true when the row is settled for this pass.
    bool CheckNewcomers(const QTableEvent::Entry& row, EventData*& record, bool isTimeValid);
    void CheckForced(const QTableEvent::Entry& row, EventData* record);
    void CheckPeriodic(const QTableEvent::Entry& row, EventData* record, bool isTimeValid);
    void PopEventScore(struct EventScoreOffer offer);
};
