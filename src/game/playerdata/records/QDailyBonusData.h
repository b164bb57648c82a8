#pragma once

#include <memory>
#include <vector>

#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/QUserDataSerializerFwd.h"

class QUserData;

// The daily bonus of the player record: the day of the eight-day ladder now offered and the last
// day claimed. A day is waiting while the claimed day lags one behind; the next day is offered
// only at a game-day change after a claim, so an unclaimed day is never lost.
class QDailyBonusData final : public IJsonUserData {
public:
    explicit QDailyBonusData(QUserData* owner);
    ~QDailyBonusData() override;

    const int Max_Day;

    int currentDay() const { return _currentDay; }
    int rewardDay() const { return _rewardDay; }
    // Today's day counts as claimed.
    void GetReward();
    // A new game day: forgets the ending day's pop-up mark and offers the next day when the
    // current one was claimed and the ladder is not done.
    void RefreshReward();
    bool HasNewReward() const { return _rewardDay < _currentDay; }
    bool IsClaimAllReward() const { return _rewardDay >= Max_Day; }

    // The preferences key of a day's once-a-day pop-up mark.
    static std::string PopMarkKey(int day);

    base::Json ToJson() override;
    // A null document leaves the record as it is.
    void FromJson(const base::Json& json) override;

    static const std::vector<QUserDataField<QDailyBonusData>>& SavedFields();

private:
    std::unique_ptr<QUserDataSerializer<QDailyBonusData>> _serializer;
    QUserData* _userData;
    int _currentDay = 0;
    int _rewardDay = 0;
};
