#include "game/playerdata/records/QM3UserData.h"

#include "game/playerdata/QUserData.h"

#include <nlohmann/json.hpp>

// TODO(feature): the booster counts and periods land with the level flow.
void QM3UserData::AddBoosterCount(const std::string&, int) {}
bool QM3UserData::CostBooster(const std::string&, int) { return false; }
void QM3UserData::IncreaseBoosterUnlimitedTimeStamp(const std::string&, int) {}

void QM3UserData::IncreaseWinCount() {
    if (_tempConstantWinCount > 0) _constantWinCount = _tempConstantWinCount;
    ++_constantWinCount;
    _tempConstantWinCount = 0;
    Changed();
}

void QM3UserData::TempClearComboWin() {
    _tempConstantWinCount = _constantWinCount;
    _constantWinCount = 0;
    Changed();
}

void QM3UserData::ClearComboWin() {
    _constantWinCount = 0;
    _tempConstantWinCount = 0;
    Changed();
}

void QM3UserData::SetLevelFailedDateInt(int value) {
    _levelFailedDateInt = value;
    Changed();
}

void QM3UserData::SetOptimizeExperienceTotalLevels(int value) {
    _optimizeExperienceTotalLevels = value;
    Changed();
}

void QM3UserData::Changed() {
    if (_owner) _owner->NotifyDataChange();
}

// TODO(feature): the saved fields (the streak, the failure date and the eased-level counters among
// them) land with the level flow.
base::Json QM3UserData::ToJson() { return base::Json::object(); }

void QM3UserData::FromJson(const base::Json&) {}
