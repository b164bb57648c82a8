#pragma once

#include "base/OrderedMap.h"
#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/QUserDataSerializerFwd.h"

#include <memory>
#include <vector>

class QUserData;

// The level chests the player claimed: the level of the last claim and how often each level's
// chest was claimed (once when opened, once more by the video or skip button).
class QLevelChestData final : public IJsonUserData {
public:
    explicit QLevelChestData(QUserData* owner);
    ~QLevelChestData() override;

    bool IsChestClaimed(int level) const { return _claimedLevel >= level; }
    int GetChestClaimedCount(int level) const;
    // Takes the level as the last claim even when it is lower than before.
    void ClaimChest(int level);
    // Forgets the counts; the last claimed level stays.
    void DebugClear();
    int claimedLevel() const { return _claimedLevel; }

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

    static const std::vector<QUserDataField<QLevelChestData>>& SavedFields();

private:
    QUserData* _owner;
    std::unique_ptr<QUserDataSerializer<QLevelChestData>> _serializer;
    int _claimedLevel = 0;
    base::OrderedMap<int, int> _claimedCounts;
};
