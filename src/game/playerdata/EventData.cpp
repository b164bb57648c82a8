#include "game/playerdata/EventData.h"

#include "base/DateTime.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSerializer.h"

#include <nlohmann/json.hpp>
#include "game/playerdata/RecordEnvironment.h"

#include <fmt/format.h>

EventData::EventData(QUserData* owner)
    : _owner(owner), _serializer(std::make_unique<QUserDataSerializer<EventData>>()) {}

EventData::~EventData() = default;

const std::vector<QUserDataField<EventData>>& EventData::SavedFields() {
    static const std::vector<QUserDataField<EventData>> fields{
        {"_eventId", &EventData::_eventId},       {"_state", &EventData::_state},
        {"_uniqueId", &EventData::_uniqueId},     {"_isForNewer", &EventData::_isForNewer},
        {"_startTime", &EventData::_startTime},
    };
    return fields;
}

void EventData::Changed() {
    if (_owner) _owner->NotifyDataChange();
}

void EventData::SetEventId(int value) {
    _eventId = value;
    Changed();
}
void EventData::SetState(int value) {
    _state = value;
    Changed();
}
void EventData::SetUniqueId(int value) {
    _uniqueId = value;
    Changed();
}
void EventData::SetIsForNewer(bool value) {
    _isForNewer = value;
    Changed();
}
void EventData::SetStartTime(int value) {
    _startTime = value;
    Changed();
}

std::string EventData::ToString() const {
    base::DateTime start = base::DateTime::FromUnixSeconds(_startTime);
    return fmt::format("eventName:{0}, state:{1}, uniqueId:{2}, startTime:{3}, isForNew:{4}", playerdata::EventName(_eventId),
                       _state, _uniqueId, start.Format("yyyy-MM-dd HH:mm:ss"), _isForNewer ? "True" : "False");
}

base::Json EventData::ToJson() {
    base::Json json;
    _serializer->ToJson(*this, json);
    return json;
}

void EventData::FromJson(const base::Json& json) { _serializer->FromJson(*this, json); }
