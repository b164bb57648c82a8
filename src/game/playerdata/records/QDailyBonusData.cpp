/*
 * Steps the daily bonus with two saved counters: a claim copies the offered day into the claimed
 * day, and a later refresh raises the offered day by one, with the owner told of both changes.
 */
#include "game/playerdata/records/QDailyBonusData.h"

#include <nlohmann/json.hpp>

#include "base/Preferences.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSerializer.h"

QDailyBonusData::QDailyBonusData(QUserData* owner)
    : Max_Day(8), _serializer(std::make_unique<QUserDataSerializer<QDailyBonusData>>()), _userData(owner) {}

QDailyBonusData::~QDailyBonusData() = default;

const std::vector<QUserDataField<QDailyBonusData>>& QDailyBonusData::SavedFields() {
    static const std::vector<QUserDataField<QDailyBonusData>> fields{
        {"_currentDay", &QDailyBonusData::_currentDay},
        {"_rewardDay", &QDailyBonusData::_rewardDay},
    };
    return fields;
}

std::string QDailyBonusData::PopMarkKey(int day) { return "dailybonusKey" + std::to_string(day); }

void QDailyBonusData::GetReward() {
    _rewardDay = _currentDay;
    if (_userData) _userData->NotifyDataChange();
}

void QDailyBonusData::RefreshReward() {
    // Runs before _currentDay moves, because the key is built from the ending day, and also before
    // the early return.
    base::Preferences::Shared().DeleteKey(PopMarkKey(_currentDay));
    // With 3 offered and 3 claimed, day 4 comes next; with 4 offered and 3 claimed, 4 stays. A new
    // record at 0 and 0 passes and gets day 1.
    if (_rewardDay >= Max_Day || _rewardDay != _currentDay) return;
    _currentDay = _rewardDay + 1;
    if (_userData) _userData->NotifyDataChange();
}

base::Json QDailyBonusData::ToJson() {
    base::Json json;
    _serializer->ToJson(*this, json);
    return json;
}

void QDailyBonusData::FromJson(const base::Json& json) {
    if (json.is_null()) return;
    _serializer->FromJson(*this, json);
}
