#pragma once

#include "base/DateTime.h"
#include "game/playerdata/IJsonUserData.h"

#include <cstdint>

class QUserData;

// The energy account of the player record: current and maximum energy, the recovery countdown on
// stable local time, the end of an unlimited-energy period and the game day of the last daily
// energy reward. Grants may take energy above the maximum; recovery stops at it.
class EnergyData final : public IJsonUserData {
public:
    // Starts from the game-config row: full energy, its maximum and recovery time.
    explicit EnergyData(QUserData* owner);

    int curValue() const { return _curValue; }
    int maxValue() const { return _maxValue; }
    int recoverCd() const { return _recoverCd; }
    int CdStartByLocalStableTime() const { return _cdStartByLocalStableTime; }
    int dailyRewardId() const { return _dailyRewardId; }
    std::int64_t unlimitedEnergyEndTime() const { return _unlimitedEnergyEndTime; }

    bool isFullEnergy() const { return _curValue >= _maxValue; }
    bool isEmptyEnergy() const { return _curValue <= 0; }
    // Holds up to and including the end second.
    bool isUnlimitedEnergy() const;
    int GetUnlimitedEnergyRemainTime() const;
    // When the bar is full again: now when full, else now plus the recovery time of every missing
    // point, whatever part of the running countdown has passed.
    base::DateTime energyFullDateTime() const;
    // Whether today's daily energy reward is still to be claimed; false while server time is not
    // trusted.
    bool HasEnergyReward() const;

    // fromCd: a recovered point, capped at the maximum, moving the countdown on by the points
    // gained; otherwise a grant without a cap.
    void IncreaseEnergy(int delta, bool fromCd);
    // Nothing (and no notification) when there is not enough.
    void DecreaseEnergy(int delta);
    // A won level gives its entry cost back, never above the maximum.
    void TurnBackEnergy(int delta);
    void IncreaseUnlimitedTimeStamp(int seconds, bool save);
    // Regains the points that recovered while the game was closed.
    void FixEnergy();

    void SetMaxValue(int value);
    void SetRecoverCd(int value);
    void SetDailyRewardId(int value);

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

private:
    void NotifyChanged();

    QUserData* _owner;
    int _curValue = 0;
    int _cdStartByLocalStableTime = 0;
    int _maxValue = 0;
    int _recoverCd = 0;
    int _dailyRewardId = 0;
    std::int64_t _unlimitedEnergyEndTime = 0;
};
