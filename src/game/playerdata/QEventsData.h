#pragma once

#include "game/playerdata/EventData.h"
#include "game/playerdata/IJsonUserData.h"

#include <memory>
#include <string>
#include <vector>

class QUserData;

// The states of the live-event runs, one entry per event id, created when an event first opens
// and never removed.
class QEventsData final : public IJsonUserData {
public:
    explicit QEventsData(QUserData* owner) : _owner(owner) {}

    // The first entry of the event, or null.
    EventData* GetEventData(int eventId) const;
    // The event's entry, made and listed when it has none.
    EventData* AddEventData(int eventId);
    const std::vector<std::shared_ptr<EventData>>& eventDataList() const { return _eventDataList; }
    // One debug line per entry.
    std::string ToString() const;

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

private:
    QUserData* _owner;
    std::vector<std::shared_ptr<EventData>> _eventDataList;
};
