/*
 * Tracks the garden's win streak and the reward it leads to. A win lengthens the streak, while a
 * failure or a claim returns it to 0, and a claim also moves on to the next reward id or back to 1
 * when the table has none. Which table row applies depends on the player's test group.
 */
#include "game/playerdata/records/QMiniGardenData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSerializer.h"

QMiniGardenData::QMiniGardenData(QUserData* owner)
    : _owner(owner), _serializer(std::make_unique<QUserDataSerializer<QMiniGardenData>>()) {}

QMiniGardenData::~QMiniGardenData() = default;

const std::vector<QUserDataField<QMiniGardenData>>& QMiniGardenData::SavedFields() {
    static const std::vector<QUserDataField<QMiniGardenData>> fields{
        {"_constantWinTimes", &QMiniGardenData::_constantWinTimes},
        {"_rewardId", &QMiniGardenData::_rewardId},
        {"_isPopStart", &QMiniGardenData::_isPopStart},
    };
    return fields;
}

std::shared_ptr<const QTableMiniGarden::Entry> QMiniGardenData::FindFlowerRow(int rewardId, int abGroup) {
    const auto& rows = QTableManager::Instance().GetMiniGarden().entries();
    auto find = [&](int group) -> std::shared_ptr<const QTableMiniGarden::Entry> {
        for (const auto& row : rows)
            if (row->AbGroup() == group && row->RewardId() == rewardId) return row;
        return nullptr;
    };
    // The fallback works row by row: a group that lists only some rewards takes the others from
    // the default group. The result is null when neither has the id.
    if (auto row = find(abGroup)) return row;
    return find(QGameConfig::DefaultABGroup);
}

void QMiniGardenData::Changed() {
    if (_owner) _owner->NotifyDataChange();
}

void QMiniGardenData::SetIsPopStart(bool shown) {
    _isPopStart = shown;
    Changed();
}

void QMiniGardenData::Open() {
    _isPopStart = false;
    _constantWinTimes = 0;
    // Reward ids are counted from 1, the same value a claim wraps to.
    _rewardId = 1;
    Changed();
}

void QMiniGardenData::LevelSuccess() {
    ++_constantWinTimes;
    Changed();
}

void QMiniGardenData::LevelFailed() {
    _constantWinTimes = 0;
    Changed();
}

void QMiniGardenData::ClaimReward() {
    const int group = _owner ? _owner->abTestGroup() : QGameConfig::DefaultABGroup;
    // After reward 3 comes 4 if the player's group or the default group has a row for it;
    // otherwise the cycle begins again at 1. Without an owner the default group is used.
    _rewardId = FindFlowerRow(_rewardId + 1, group) ? _rewardId + 1 : 1;
    _constantWinTimes = 0;
    Changed();
}

void QMiniGardenData::DebugReset() {
    _constantWinTimes = 0;
    _rewardId = 1;
    Changed();
}

void QMiniGardenData::DebugChange(int delta) {
    // A streak of 2 changed by -5 stops at 0; upwards there is no limit.
    _constantWinTimes = std::max(0, _constantWinTimes + delta);
    Changed();
}

base::Json QMiniGardenData::ToJson() {
    base::Json json;
    _serializer->ToJson(*this, json);
    return json;
}

void QMiniGardenData::FromJson(const base::Json& json) {
    // A null document leaves the streak, the reward and the pop-up flag as they are.
    if (json.is_null()) return;
    _serializer->FromJson(*this, json);
}
