/*
 * Does the bookkeeping for match-3 play: booster stocks and timed periods, the win streak,
 * failures and master levels. Boosters sit in two maps, a saved one and a temporary one, and
 * CostBooster draws on both and announces the sum. The win streak likewise moves between a saved
 * counter and one in memory while a play runs. Changes to saved values mostly pass through
 * Changed, which tells the owner; timed periods are measured against StableNow.
 */
#include "game/playerdata/records/QM3UserData.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "base/EnumNames.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSerializer.h"
#include "game/playerdata/RecordEnvironment.h"

namespace {

// The enum's name is the key in the saved failure counts, so renaming a mode would start its count
// again from 0.
std::string ModeKey(QGameMode mode) { return std::string(base::EnumName(mode)); }

std::int64_t StableNow() { return playerdata::Environment().localStableTime(); }

}  // namespace

QM3UserData::QM3UserData(QUserData* owner)
    : _owner(owner), _serializer(std::make_unique<QUserDataSerializer<QM3UserData>>()) {}

QM3UserData::~QM3UserData() = default;

const std::vector<QUserDataField<QM3UserData>>& QM3UserData::SavedFields() {
    using R = QM3UserData;
    // The strings are the keys of the saved record; a renamed key no longer finds the values
    // stored under the old one.
    static const std::vector<QUserDataField<QM3UserData>> fields{
        {"_booster", &R::_booster},
        {"_unlimitedBoosterTimeStamp", &R::_unlimitedBoosterTimeStamp},
        {"_boosterUnlock", &R::_boosterUnlock},
        {"_failLevel", &R::_failLevel},
        {"_constantWinCount", &R::_constantWinCount},
        {"_winTimes", &R::_winTimes},
        {"_isCandyGiftPopped", &R::_isCandyGiftPopped},
        {"_masterLevels", &R::_masterLevels},
        {"_masterLevelPassed", &R::_masterLevelPassed},
        {"_masterFailedLevel", &R::_masterFailedLevel},
        {"_left0MoveNum", &R::_left0MoveNum},
        {"_isHintEnable", &R::_isHintEnable},
        {"_failedRecordDictionary", &R::_failedRecordDictionary},
        {"_lastFailedLevel", &R::_lastFailedLevel},
        {"_levelFailedDateInt", &R::_levelFailedDateInt},
        {"_optimizeExperienceTotalLevels", &R::_optimizeExperienceTotalLevels},
        {"_optimizeExperienceLevel", &R::_optimizeExperienceLevel},
    };
    return fields;
}

// --- Boosters ---

bool QM3UserData::IsBoosterUnlocked(const std::string& booster) const {
    auto found = _boosterUnlock.find(booster);
    return found != _boosterUnlock.end() && found->second;
}

void QM3UserData::UnlockBooster(const std::string& booster) {
    _boosterUnlock[booster] = true;
    Changed();
}

int QM3UserData::GetBoosterCount(const std::string& booster, bool isTemp) const {
    const auto& counts = isTemp ? _tempBooster : _booster;
    auto found = counts.find(booster);
    return found == counts.end() ? 0 : found->second;
}

// With 2 temporary and 5 owned, a cost of 3 uses up the temporary ones and leaves 4 owned. A cost
// of 8 is refused, because the remaining 6 exceed the 5 owned.
bool QM3UserData::CostBooster(const std::string& booster, int count) {
    if (count <= 0) return true;
    const int owned = GetBoosterCount(booster, false);
    // A negative temporary count is treated as 0, so that it cannot raise the share taken from the
    // owned ones.
    const int temp = std::max(0, GetBoosterCount(booster, true));
    if (temp > count) {
        _tempBooster[booster] = temp - count;
    } else if (temp == count) {
        _tempBooster.erase(booster);
    } else {
        const int rest = count - temp;
        // Tested before either map is written, so a refusal leaves both stocks whole.
        if (owned - rest < 0) return false;
        _tempBooster.erase(booster);
        _booster[booster] = owned - rest;
        Changed();
    }
    // Listeners get one event with the full amount, whichever stock paid. The record is marked
    // changed only in the branch that touches owned boosters.
    BoosterChangeEvent.Emit(booster, -count);
    return true;
}

void QM3UserData::AddBoosterCount(const std::string& booster, int count) {
    _booster[booster] = GetBoosterCount(booster, false) + count;
    Changed();
    BoosterChangeEvent.Emit(booster, count);
}

void QM3UserData::IncreaseBoosterUnlimitedTimeStamp(const std::string& booster, int seconds) {
    if (seconds < 1) return;
    // A booster without a period gets an entry of 0 here, which counts as run out, so its first
    // period starts now.
    std::int64_t& end = _unlimitedBoosterTimeStamp[booster];
    const std::int64_t now = StableNow();
    // At time 1000, adding 300 seconds to an end of 1600 gives 1900; an end of 400 has passed, so
    // the new end is 1300.
    const std::int64_t start = end < now ? now : end;
    end = start + seconds;
    Changed();
}

bool QM3UserData::IsBoosterUnlimited(const std::string& booster) const {
    auto found = _unlimitedBoosterTimeStamp.find(booster);
    // The period excludes its end: at exactly that second the booster is no longer unlimited.
    return found != _unlimitedBoosterTimeStamp.end() && StableNow() < found->second;
}

std::string QM3UserData::BoosterUnlimitedTime(const std::string& booster) const {
    auto found = _unlimitedBoosterTimeStamp.find(booster);
    if (found == _unlimitedBoosterTimeStamp.end()) return "00:00";
    const std::int64_t left = found->second - StableNow();
    if (left <= 0) return "00:00";
    // 3661 seconds left show as "01:01:01", and so do 90061, a full day more. With a day and five
    // minutes left, hours is 0 and the short form "05:00" is used.
    const int hours = static_cast<int>((left / 3600) % 24);
    const int minutes = static_cast<int>((left / 60) % 60);
    const int secs = static_cast<int>(left % 60);
    char text[16];
    if (hours > 0)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, secs);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, secs);
    return text;
}

void QM3UserData::AddTempBooster(const std::string& booster, int count) {
    _tempBooster[booster] = GetBoosterCount(booster, true) + count;
}

void QM3UserData::ClearBoosters() {
    _booster.clear();
    _tempBooster.clear();
    Changed();
}

// --- Win streak ---

void QM3UserData::IncreaseWinCount() {
    // A streak of 4 parked at the start of a play comes back as 4 and becomes 5 below. With
    // nothing parked, the running count just goes up by one.
    if (_tempConstantWinCount > 0) _constantWinCount = _tempConstantWinCount;
    ++_constantWinCount;
    _tempConstantWinCount = 0;
    Changed();
}

void QM3UserData::TempClearComboWin() {
    // The parked value lives in memory only, so a record loaded after the game closed in mid-play
    // has a streak of 0. A second call with no win in between parks that 0 and loses the streak.
    _tempConstantWinCount = _constantWinCount;
    _constantWinCount = 0;
    Changed();
}

void QM3UserData::ClearComboWin() {
    _constantWinCount = 0;
    _tempConstantWinCount = 0;
    Changed();
}

// --- Failures ---

void QM3UserData::RecordFailed(QGameMode mode) {
    ++_failedRecordDictionary[ModeKey(mode)];
    Changed();
}

void QM3UserData::ClearFailed(QGameMode mode) { _failedRecordDictionary.erase(ModeKey(mode)); }

int QM3UserData::GetFailedCount(QGameMode mode) const {
    auto found = _failedRecordDictionary.find(ModeKey(mode));
    return found == _failedRecordDictionary.end() ? 0 : found->second;
}

void QM3UserData::RecordLevelFailedDateInt() {
    const int today = playerdata::Environment().localDateInt();
    // Further failures on the same day change nothing and do not mark the record again.
    if (today == _levelFailedDateInt) return;
    _levelFailedDateInt = today;
    Changed();
}

void QM3UserData::LevelFinish(int level, bool success) {
    // Stands before the level test, so a failure in any level records the date, even without an
    // owner.
    if (!success) RecordLevelFailedDateInt();
    // Replays and levels other than the current one leave _failLevel alone, as does a current
    // level that already counts as finished.
    if (!_owner || level != _owner->GetLevel() || level == _owner->GetFinishedLevel()) return;
    _failLevel = success ? 0 : level;
    Changed();
}

// --- Master levels ---

void QM3UserData::PassMasterLevel(int levelId) {
    // The counter rises on every pass, repeats included, while the list below takes each id once.
    // Passing the same level twice gives a count of 2 and one entry.
    IncreaseMasterPassed();
    _masterFailedLevel = 0;
    Changed();
    if (std::find(_masterLevels.begin(), _masterLevels.end(), levelId) == _masterLevels.end()) {
        _masterLevels.push_back(levelId);
        Changed();
    }
}

void QM3UserData::IncreaseMasterPassed() {
    ++_masterLevelPassed;
    Changed();
}

void QM3UserData::ClearMasterLevels() {
    // The count of passes is kept, so it can be larger than the list.
    _masterLevels.clear();
    Changed();
}

// --- Plain values ---

void QM3UserData::SetMasterFailedLevel(int value) {
    _masterFailedLevel = value;
    Changed();
}

void QM3UserData::SetLeft0MoveNum(int value) {
    _left0MoveNum = value;
    Changed();
}

void QM3UserData::SetIsHintEnable(bool value) {
    _isHintEnable = value;
    Changed();
}

void QM3UserData::SetLastFailedLevel(int value) {
    _lastFailedLevel = value;
    Changed();
}

void QM3UserData::SetLevelFailedDateInt(int value) {
    // Stores and marks the record even for the same date, unlike RecordLevelFailedDateInt.
    _levelFailedDateInt = value;
    Changed();
}

void QM3UserData::SetOptimizeExperienceTotalLevels(int value) {
    _optimizeExperienceTotalLevels = value;
    Changed();
}

void QM3UserData::SetOptimizeExperienceLevel(int value) {
    _optimizeExperienceLevel = value;
    Changed();
}

void QM3UserData::Changed() {
    if (_owner) _owner->NotifyDataChange();
}

base::Json QM3UserData::ToJson() {
    base::Json json;
    _serializer->ToJson(*this, json);
    return json;
}

void QM3UserData::FromJson(const base::Json& json) { _serializer->FromJson(*this, json); }
