/*
 * Runs the candy shop's purse and reward track. Won candies raise both the purse and the running
 * total, while a claim lowers only the purse, at a price that GameTools gives for the table row.
 * Open starts a period by recording the player's level and emptying the rest, and each change ends
 * in one notice to the owner.
 */
#include "game/playerdata/records/QDaviShopData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/config/QTableManager.h"
#include "game/playerdata/GameToolsCalls.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSerializer.h"

QDaviShopData::QDaviShopData(QUserData* owner)
    : _owner(owner), _serializer(std::make_unique<QUserDataSerializer<QDaviShopData>>()) {}

QDaviShopData::~QDaviShopData() = default;

const std::vector<QUserDataField<QDaviShopData>>& QDaviShopData::SavedFields() {
    static const std::vector<QUserDataField<QDaviShopData>> fields{
        {"_candyCount", &QDaviShopData::_candyCount},
        {"_candyTotalCount", &QDaviShopData::_candyTotalCount},
        {"_claimedRewards", &QDaviShopData::_claimedRewards},
        {"_isPopStart", &QDaviShopData::_isPopStart},
        {"_levelWhenStart", &QDaviShopData::_levelWhenStart},
    };
    return fields;
}

void QDaviShopData::Changed() {
    if (_owner) _owner->NotifyDataChange();
}

// Without an owner the level reads 0, the same value as a level not yet recorded.
int QDaviShopData::CurrentLevel() const { return _owner ? _owner->GetLevel() : 0; }

void QDaviShopData::SetIsPopStart(bool shown) {
    _isPopStart = shown;
    Changed();
}

void QDaviShopData::SetLevelWhenStart(int level) {
    _levelWhenStart = level;
    Changed();
}

bool QDaviShopData::IsRewardClaimed(int rewardId) const {
    return std::find(_claimedRewards.begin(), _claimedRewards.end(), rewardId) != _claimedRewards.end();
}

bool QDaviShopData::ClaimedReward(int rewardId) {
    const auto& track = QTableManager::Instance().GetEventDaviShop().entries();
    auto row = QTableManager::Instance().GetEventDaviShopByID(rewardId);
    // The empty check protects track.back() below. Both refusals come before the purse is touched.
    if (!row || track.empty()) return false;
    const int price = playerdata::GameTools().getDaviShopCandyCount(*row);
    if (_candyCount < price) return false;
    _candyCount -= price;
    if (!IsRewardClaimed(rewardId)) _claimedRewards.push_back(rewardId);
    // Clearing also drops the id added just above, so the new lap starts with nothing claimed.
    // Candies left over carry on: 12 candies and a last price of 10 leave 2 for the next lap.
    if (rewardId == track.back()->Id()) _claimedRewards.clear();
    Changed();
    return true;
}

void QDaviShopData::AddCandyCount(int count) {
    _candyCount += count;
    // Adding 5 and then spending 3 leaves a purse of 2 and a total of 5.
    _candyTotalCount += count;
    Changed();
}

void QDaviShopData::Open() {
    _levelWhenStart = CurrentLevel();
    _candyCount = 0;
    _candyTotalCount = 0;
    _claimedRewards = {};
    _isPopStart = false;
    Changed();
}

void QDaviShopData::DebugReset() {
    // Takes the current level afresh, so the reset period does not keep the level recorded when it
    // was opened.
    _levelWhenStart = CurrentLevel();
    _claimedRewards.clear();
    _candyCount = 0;
    _candyTotalCount = 0;
    Changed();
}

base::Json QDaviShopData::ToJson() {
    base::Json json;
    _serializer->ToJson(*this, json);
    return json;
}

void QDaviShopData::FromJson(const base::Json& json) {
    if (json.is_null()) return;
    _serializer->FromJson(*this, json);
}
