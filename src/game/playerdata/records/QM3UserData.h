#pragma once

#include "base/Signal.h"
#include "game/playerdata/IJsonUserData.h"

#include <string>

class QUserData;

// The match-3 part of the player record: owned and temporary boosters, unlimited-booster periods,
// win streaks and the eased-difficulty counters.
// TODO(feature): its saved fields and the bodies of its operations land with the level flow.
class QM3UserData final : public IJsonUserData {
public:
    explicit QM3UserData(QUserData* owner) : _owner(owner) {}

    // Adds to the owned count of a booster, saves, and raises BoosterChangeEvent(booster, count).
    void AddBoosterCount(const std::string& booster, int count);
    // Spends temporary boosters first, then owned ones; false and nothing spent when short.
    bool CostBooster(const std::string& booster, int count);
    // Extends the booster's unlimited period, from now when it has run out.
    void IncreaseBoosterUnlimitedTimeStamp(const std::string& booster, int seconds);
    // A booster id and the change of its count.
    base::Signal<std::string, int> BoosterChangeEvent;

    // The win streak of normal levels while the candy gift is offered. A play's start parks it (the
    // saved streak reads 0 meanwhile), a won normal play brings it back one higher, a lost one ends it.
    int GetWinCount() const { return _constantWinCount; }
    void IncreaseWinCount();
    void TempClearComboWin();
    void ClearComboWin();

    // The eased-difficulty counters: the local date of the last failed play (year*10000 +
    // month*100 + day) and the levels eased today. Setters mark the record changed.
    int levelFailedDateInt() const { return _levelFailedDateInt; }
    void SetLevelFailedDateInt(int value);
    int optimizeExperienceTotalLevels() const { return _optimizeExperienceTotalLevels; }
    void SetOptimizeExperienceTotalLevels(int value);

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

private:
    void Changed();

    QUserData* _owner;
    int _constantWinCount = 0;
    int _tempConstantWinCount = 0;
    int _levelFailedDateInt = 0;
    int _optimizeExperienceTotalLevels = 0;
};
