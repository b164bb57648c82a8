#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Signal.h"
#include "game/core/types/QGameMode.h"
#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/QUserDataSerializerFwd.h"

class QUserData;

// The match-3 part of the player record, saved under "_m3UserData": owned and temporary
// boosters, unlimited-booster periods, unlock marks, the win streak behind the candy gift, failed
// plays in a row per game mode, the master levels, the in-level hint switch and the counters of
// the eased-difficulty help. Small bookkeeping only; the level logics decide when it is called.
// Every change that is saved goes through the owner's NotifyDataChange.
class QM3UserData final : public IJsonUserData {
public:
    explicit QM3UserData(QUserData* owner);
    ~QM3UserData() override;

    // Boosters, by the booster table's ids. Absent ids count 0 and are locked.
    const base::OrderedMap<std::string, int>& booster() const { return _booster; }
    const base::OrderedMap<std::string, int>& tempBooster() const { return _tempBooster; }
    bool IsBoosterUnlocked(const std::string& booster) const;
    void UnlockBooster(const std::string& booster);
    // The temporary count (isTemp) or the owned one.
    int GetBoosterCount(const std::string& booster, bool isTemp) const;
    // Spends temporary boosters first, then owned ones; false and nothing spent when short. A
    // count of 0 or less spends nothing and answers true. Only spending owned ones is saved.
    bool CostBooster(const std::string& booster, int count);
    // Adds to the owned count (no clamping), saves, and raises BoosterChangeEvent(booster, count).
    void AddBoosterCount(const std::string& booster, int count);
    // Extends the booster's unlimited period by seconds, from now when it has run out.
    void IncreaseBoosterUnlimitedTimeStamp(const std::string& booster, int seconds);
    bool IsBoosterUnlimited(const std::string& booster) const;
    // The rest of the unlimited period as "mm:ss" or "hh:mm:ss" (whole days are not shown);
    // "00:00" when none is left.
    std::string BoosterUnlimitedTime(const std::string& booster) const;
    // Boosters handed out by the tutorial: spent first, never saved.
    void AddTempBooster(const std::string& booster, int count);
    // Empties the owned and the temporary boosters.
    void ClearBoosters();
    // A booster id and the change of its count.
    base::Signal<std::string, int> BoosterChangeEvent;

    // The win streak of normal levels while the candy gift is offered. A play's start parks it (the
    // saved streak reads 0 meanwhile), a won normal play brings it back one higher, a lost one ends it.
    int GetWinCount() const { return _constantWinCount; }
    int tempConstantWinCount() const { return _tempConstantWinCount; }
    void IncreaseWinCount();
    void TempClearComboWin();
    void ClearComboWin();
    bool isCandyGiftPopped() const { return _isCandyGiftPopped; }
    void CandyGiftPopped() { _isCandyGiftPopped = true; }

    // Plays of a mode started and not won in a row, the running one included.
    void RecordFailed(QGameMode mode);
    // Forgets the mode's count; not saved by itself, the win's other changes save it.
    void ClearFailed(QGameMode mode);
    int GetFailedCount(QGameMode mode) const;
    // The end of a play of the player's current level: a failure stores the level (and always
    // today's date), a win clears it.
    void LevelFinish(int level, bool success);
    // Stores today's local date as the date of the last failed play.
    void RecordLevelFailedDateInt();
    int failLevel() const { return _failLevel; }

    // Master levels.
    const std::vector<int>& masterLevels() const { return _masterLevels; }
    int masterLevelPassed() const { return _masterLevelPassed; }
    void PassMasterLevel(int levelId);
    void IncreaseMasterPassed();
    // Forgets the passed master levels, so that every candidate may be offered again.
    void ClearMasterLevels();

    // Read-and-write values; each setter marks the record changed.
    int masterFailedLevel() const { return _masterFailedLevel; }
    void SetMasterFailedLevel(int value);
    int left0MoveNum() const { return _left0MoveNum; }
    void SetLeft0MoveNum(int value);
    bool isHintEnable() const { return _isHintEnable; }
    void SetIsHintEnable(bool value);
    int lastFailedLevel() const { return _lastFailedLevel; }
    void SetLastFailedLevel(int value);
    // The local date of the last failed play, year*10000 + month*100 + day.
    int levelFailedDateInt() const { return _levelFailedDateInt; }
    void SetLevelFailedDateInt(int value);
    int optimizeExperienceTotalLevels() const { return _optimizeExperienceTotalLevels; }
    void SetOptimizeExperienceTotalLevels(int value);
    int optimizeExperienceLevel() const { return _optimizeExperienceLevel; }
    void SetOptimizeExperienceLevel(int value);

    base::Json ToJson() override;
    // Keys missing from json keep their current values.
    void FromJson(const base::Json& json) override;

    static const std::vector<QUserDataField<QM3UserData>>& SavedFields();

private:
    void Changed();

    QUserData* _owner;
    std::unique_ptr<QUserDataSerializer<QM3UserData>> _serializer;

    // Saved, in this order.
    base::OrderedMap<std::string, int> _booster;
    base::OrderedMap<std::string, std::int64_t> _unlimitedBoosterTimeStamp;
    base::OrderedMap<std::string, bool> _boosterUnlock;
    int _failLevel = 0;
    int _constantWinCount = 0;
    int _winTimes = 0;
    bool _isCandyGiftPopped = false;
    std::vector<int> _masterLevels;
    int _masterLevelPassed = 0;
    int _masterFailedLevel = 0;
    int _left0MoveNum = 0;
    bool _isHintEnable = true;
    base::OrderedMap<std::string, int> _failedRecordDictionary;
    int _lastFailedLevel = 0;
    int _levelFailedDateInt = 0;
    int _optimizeExperienceTotalLevels = 0;
    int _optimizeExperienceLevel = 0;

    // Kept in memory only.
    base::OrderedMap<std::string, int> _tempBooster;
    int _tempConstantWinCount = 0;
};
