#include "game/playerdata/EnergyData.h"

#include "game/config/QTableManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/playerdata/SaveDataText.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

std::int64_t Now() { return playerdata::Environment().localStableTime(); }

// A key of the saved object read into a field when it is a number of the field's range; a missing
// key keeps the start value, since a maximum of 0 would make energy full for good.
// A value of another kind fails the read, so that the previous save is loaded instead.
template <typename T>
void ReadNumber(const base::Json& json, const char* key, T& field) {
    auto found = json.find(key);
    if (found == json.end()) return;
    T value{};
    if (!base::JsonRead(*found, value))
        throw playerdata::SaveDataError(std::string(key) + ": expected a number of this field's range, found " +
                                        std::string(base::JsonTypeName(*found)));
    field = value;
}

}  // namespace

EnergyData::EnergyData(QUserData* owner) : _owner(owner) {
    if (auto config = QTableManager::Instance().GetGameConfigByID("group01")) {
        _curValue = config->MaxEnergy();
        _maxValue = config->MaxEnergy();
        _recoverCd = config->PerEnergyRecoverCd();
    }
}

bool EnergyData::isUnlimitedEnergy() const { return _unlimitedEnergyEndTime >= Now(); }

int EnergyData::GetUnlimitedEnergyRemainTime() const {
    return static_cast<int>(std::max<std::int64_t>(_unlimitedEnergyEndTime - Now(), 0));
}

base::DateTime EnergyData::energyFullDateTime() const {
    base::DateTime now = playerdata::Environment().localNow();
    if (isFullEnergy()) return now;
    return now.AddSeconds(static_cast<std::int64_t>(_maxValue - _curValue) * _recoverCd);
}

bool EnergyData::HasEnergyReward() const {
    const auto& environment = playerdata::Environment();
    if (!environment.isTimeValid()) return false;
    return environment.serverGameDay() != _dailyRewardId;
}

void EnergyData::NotifyChanged() {
    _owner->NotifyDataChange();
    _owner->NotifyEnergyDataChanged();
}

void EnergyData::IncreaseEnergy(int delta, bool fromCd) {
    if (fromCd) {
        if (_curValue < _maxValue) {
            int before = _curValue;
            _curValue = std::min(_curValue + delta, _maxValue);
            _cdStartByLocalStableTime += _recoverCd * (_curValue - before);
        }
    } else {
        _curValue += delta;
    }
    NotifyChanged();
}

void EnergyData::DecreaseEnergy(int delta) {
    if (_curValue < delta) return;
    bool wasFull = _curValue >= _maxValue;
    _curValue -= delta;
    // The countdown starts when the bar leaves full; below it, the running countdown goes on.
    if (wasFull && _curValue < _maxValue) _cdStartByLocalStableTime = static_cast<int>(Now());
    NotifyChanged();
}

void EnergyData::TurnBackEnergy(int delta) {
    _curValue = _curValue + delta > _maxValue ? _maxValue : _curValue + delta;
    NotifyChanged();
}

void EnergyData::IncreaseUnlimitedTimeStamp(int seconds, bool save) {
    if (seconds <= 0) return;
    std::int64_t now = Now();
    if (_unlimitedEnergyEndTime < now) _unlimitedEnergyEndTime = now;
    _unlimitedEnergyEndTime += seconds;
    if (save) NotifyChanged();
}

void EnergyData::FixEnergy() {
    if (_recoverCd == 0) return;
    std::int64_t points = (Now() - _cdStartByLocalStableTime) / _recoverCd;
    if (points >= 1) IncreaseEnergy(static_cast<int>(std::min<std::int64_t>(points, 1 << 30)), true);
}

void EnergyData::SetMaxValue(int value) {
    if (value == _maxValue) return;
    _maxValue = value;
    _owner->NotifyDataChange();
    _owner->NotifyEnergyMaxValueChanged();
}

void EnergyData::SetRecoverCd(int value) {
    if (value == _recoverCd) return;
    _recoverCd = value;
    _owner->NotifyDataChange();
}

void EnergyData::SetDailyRewardId(int value) {
    _dailyRewardId = value;
    _owner->NotifyDataChange();
}

base::Json EnergyData::ToJson() {
    base::Json json = base::Json::object();
    json["curValue"] = _curValue;
    json["cdStartBySystemUpTime"] = _cdStartByLocalStableTime;
    json["maxValue"] = _maxValue;
    json["recoverCd"] = _recoverCd;
    json["dailyRewardId"] = _dailyRewardId;
    json["unlimitedEnergyEndTime"] = _unlimitedEnergyEndTime;
    return json;
}

void EnergyData::FromJson(const base::Json& json) {
    if (!playerdata::IsObjectOrNull(json)) return;
    ReadNumber(json, "curValue", _curValue);
    // The key's name is historical: it holds stable local time.
    ReadNumber(json, "cdStartBySystemUpTime", _cdStartByLocalStableTime);
    ReadNumber(json, "maxValue", _maxValue);
    ReadNumber(json, "recoverCd", _recoverCd);
    ReadNumber(json, "dailyRewardId", _dailyRewardId);
    // Written as 64 bits; read as 64 bits too, a harmless widening of the 32-bit read.
    ReadNumber(json, "unlimitedEnergyEndTime", _unlimitedEnergyEndTime);
}
