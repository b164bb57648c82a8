/*
 * Keeps a player record's event entries in a list, finds them by a linear search on the event id,
 * and turns the list into JSON and back. AddEventData notifies the owner of a new entry, while
 * FromJson swaps the whole list without a notice.
 */
#include "game/playerdata/QEventsData.h"

#include "game/playerdata/QUserData.h"
#include "game/playerdata/SaveDataText.h"

#include <nlohmann/json.hpp>

EventData* QEventsData::GetEventData(int eventId) const {
    for (const auto& entry : _eventDataList) {
        if (entry->eventId() == eventId) return entry.get();
    }
    return nullptr;
}

EventData* QEventsData::AddEventData(int eventId) {
    if (EventData* existing = GetEventData(eventId)) return existing;
    auto entry = std::make_shared<EventData>(_owner);
    entry->SetEventId(eventId);
    // Given its id and listed before the notice, so that whoever reacts to it already finds the
    // entry.
    _eventDataList.push_back(entry);
    _owner->NotifyDataChange();
    return entry.get();
}

std::string QEventsData::ToString() const {
    std::string text;
    for (const auto& entry : _eventDataList) text += entry->ToString() + "\n";
    return text;
}

base::Json QEventsData::ToJson() {
    base::Json list = base::Json::array();
    for (const auto& entry : _eventDataList) list.push_back(entry->ToJson());
    base::Json json = base::Json::object();
    json["_eventDataList"] = std::move(list);
    return json;
}

void QEventsData::FromJson(const base::Json& json) {
    if (!playerdata::IsObjectOrNull(json)) return;
    // Filled aside and moved in at the end, so an entry that throws leaves the old list whole.
    // Without a "_eventDataList" key the new list stays empty and replaces the old one.
    std::vector<std::shared_ptr<EventData>> list;
    auto found = json.find("_eventDataList");
    bool listed = false;
    try {
        listed = found != json.end() && playerdata::IsArrayOrNull(*found);
    } catch (const playerdata::SaveDataError& error) {
        throw playerdata::SaveDataError(std::string("_eventDataList: ") + error.what());
    }
    if (listed) {
        for (const auto& node : *found) {
            auto entry = std::make_shared<EventData>(_owner);
            entry->FromJson(node);
            list.push_back(std::move(entry));
        }
    }
    _eventDataList = std::move(list);
}
