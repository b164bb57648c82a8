/*
 * Records claims of level chests inside a player record. A claim or a debug clear changes the
 * fields and then reports to the owner, while saving and loading run the field table through the
 * serializer.
 */
#include "game/playerdata/QLevelChestData.h"

#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSerializer.h"

#include <nlohmann/json.hpp>

QLevelChestData::QLevelChestData(QUserData* owner)
    : _owner(owner), _serializer(std::make_unique<QUserDataSerializer<QLevelChestData>>()) {}

QLevelChestData::~QLevelChestData() = default;

const std::vector<QUserDataField<QLevelChestData>>& QLevelChestData::SavedFields() {
    static const std::vector<QUserDataField<QLevelChestData>> fields{
        {"_claimedLevel", &QLevelChestData::_claimedLevel},
        {"_claimedCounts", &QLevelChestData::_claimedCounts},
    };
    return fields;
}

int QLevelChestData::GetChestClaimedCount(int level) const {
    // Looks up without inserting, so asking about an unclaimed level gives 0 and adds no entry to
    // the saved counts.
    auto found = _claimedCounts.find(level);
    return found == _claimedCounts.end() ? 0 : found->second;
}

void QLevelChestData::ClaimChest(int level) {
    // IsChestClaimed compares against this one number: after a claim of level 8, levels 1 to 8
    // read as claimed, whatever their counts.
    _claimedLevel = level;
    ++_claimedCounts[level];
    _owner->NotifyDataChange();
}

void QLevelChestData::DebugClear() {
    _claimedCounts.clear();
    _owner->NotifyDataChange();
}

base::Json QLevelChestData::ToJson() {
    base::Json json;
    _serializer->ToJson(*this, json);
    return json;
}

void QLevelChestData::FromJson(const base::Json& json) { _serializer->FromJson(*this, json); }
