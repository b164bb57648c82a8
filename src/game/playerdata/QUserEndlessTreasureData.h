#pragma once

#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/QUserDataSerializerFwd.h"

#include <memory>
#include <vector>

class QUserData;

// Progress along the endless treasure's chest trail: the last claimed chest. Claiming the last
// chest of the trail goes back to chest 3, so that the trail repeats from chest 4.
class QUserEndlessTreasureData final : public IJsonUserData {
public:
    explicit QUserEndlessTreasureData(QUserData* owner);
    ~QUserEndlessTreasureData() override;

    // A new run of the event starts from the first chest.
    void Open();
    void DebugReset();
    void ClaimReward(int chestId);
    bool IsChestUnlock(int chestId) const { return chestId == _claimedChestId || chestId == _claimedChestId + 1; }
    int claimedChestId() const { return _claimedChestId; }

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

    static const std::vector<QUserDataField<QUserEndlessTreasureData>>& SavedFields();

private:
    QUserData* _owner;
    std::unique_ptr<QUserDataSerializer<QUserEndlessTreasureData>> _serializer;
    int _claimedChestId = 0;
};
