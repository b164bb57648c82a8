#pragma once

#include <memory>
#include <vector>

#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/QUserDataSerializerFwd.h"

class QUserData;

// The candy shop event's state in the player record for the current period: the candies to spend
// and all candies won, the rewards of the track claimed in this lap, whether the opening pop-up was
// shown and the level the period's prices are scaled by.
class QDaviShopData final : public IJsonUserData {
public:
    explicit QDaviShopData(QUserData* owner);
    ~QDaviShopData() override;

    int CandyCount() const { return _candyCount; }
    int CandyTotalCount() const { return _candyTotalCount; }
    const std::vector<int>& claimedRewards() const { return _claimedRewards; }

    // Each setter marks the record changed.
    bool isPopStart() const { return _isPopStart; }
    void SetIsPopStart(bool shown);
    // The player level the prices of this shop period are scaled by; 0 until recorded.
    int levelWhenStart() const { return _levelWhenStart; }
    void SetLevelWhenStart(int level);

    bool IsRewardClaimed(int rewardId) const;
    // Spends the row's price and marks it claimed; claiming the track's last row begins a new lap.
    // False, with nothing changed, when the candies do not reach the price or the row is unknown.
    bool ClaimedReward(int rewardId);
    void AddCandyCount(int count);
    // A new period: the prices follow the current level, no candies, nothing claimed, no pop-up.
    void Open();
    // The developer panel's reset: as a new period, but the pop-up stays as it was.
    void DebugReset();

    base::Json ToJson() override;
    // A null document leaves the record as it is.
    void FromJson(const base::Json& json) override;

    static const std::vector<QUserDataField<QDaviShopData>>& SavedFields();

private:
    void Changed();
    int CurrentLevel() const;

    QUserData* _owner;
    std::unique_ptr<QUserDataSerializer<QDaviShopData>> _serializer;
    int _candyCount = 0;
    int _candyTotalCount = 0;
    std::vector<int> _claimedRewards;
    bool _isPopStart = false;
    int _levelWhenStart = 0;
};
