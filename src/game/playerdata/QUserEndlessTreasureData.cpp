/*
 * Keeps the last claimed chest as one number and saves it through the generic serializer. Open and
 * ClaimReward store the number first and then notify the owner, while a read from JSON sets it
 * without notifying.
 */
#include "game/playerdata/QUserEndlessTreasureData.h"

#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSerializer.h"

#include <nlohmann/json.hpp>
#include "game/playerdata/RecordEnvironment.h"

QUserEndlessTreasureData::QUserEndlessTreasureData(QUserData* owner)
    : _owner(owner), _serializer(std::make_unique<QUserDataSerializer<QUserEndlessTreasureData>>()) {}

QUserEndlessTreasureData::~QUserEndlessTreasureData() = default;

const std::vector<QUserDataField<QUserEndlessTreasureData>>& QUserEndlessTreasureData::SavedFields() {
    static const std::vector<QUserDataField<QUserEndlessTreasureData>> fields{
        {"_claimedChestId", &QUserEndlessTreasureData::_claimedChestId},
    };
    return fields;
}

void QUserEndlessTreasureData::Open() {
    _claimedChestId = 0;
    _owner->NotifyDataChange();
}

void QUserEndlessTreasureData::DebugReset() { Open(); }

void QUserEndlessTreasureData::ClaimReward(int chestId) {
    // With a last chest of 10, claiming 9 stores 9 and unlocks 10, while claiming 10 stores 3, so
    // chests 3 and 4 are unlocked next.
    _claimedChestId = chestId == playerdata::MaxEndlessChestId() ? 3 : chestId;
    _owner->NotifyDataChange();
}

base::Json QUserEndlessTreasureData::ToJson() {
    base::Json json;
    _serializer->ToJson(*this, json);
    return json;
}

void QUserEndlessTreasureData::FromJson(const base::Json& json) { _serializer->FromJson(*this, json); }
