/*
 * Keeps the ids of finished stories in one list that the serializer moves to and from JSON by way
 * of the field table; FinishStory and DebugClear tell the owning user data about their change.
 */
#include "game/playerdata/records/QStoryData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSerializer.h"

QStoryData::QStoryData(QUserData* owner)
    : _userData(owner), _serializer(std::make_unique<QUserDataSerializer<QStoryData>>()) {}

QStoryData::~QStoryData() = default;

const std::vector<QUserDataField<QStoryData>>& QStoryData::SavedFields() {
    // Built on the first call; it holds member pointers rather than values, so one table serves
    // every instance.
    static const std::vector<QUserDataField<QStoryData>> fields{
        {"_finishedStoryList", &QStoryData::_finishedStoryList},
    };
    return fields;
}

bool QStoryData::IsStoryFinished(int storyId) const {
    // Ids stay in the order they were finished, not sorted, hence the linear search.
    return std::find(_finishedStoryList.begin(), _finishedStoryList.end(), storyId) !=
           _finishedStoryList.end();
}

void QStoryData::FinishStory(int storyId) {
    if (IsStoryFinished(storyId)) return;
    _finishedStoryList.push_back(storyId);
    if (_userData) _userData->NotifyDataChange();
}

void QStoryData::DebugClear() {
    _finishedStoryList.clear();
    if (_userData) _userData->NotifyDataChange();
}

base::Json QStoryData::ToJson() {
    base::Json json;
    _serializer->ToJson(*this, json);
    return json;
}

void QStoryData::FromJson(const base::Json& json) {
    if (json.is_null()) return;
    _serializer->FromJson(*this, json);
}
