#pragma once

#include "game/playerdata/IJsonUserData.h"

#include <string>

class QUserData;

// The ad counters of the player record: rewarded videos watched per slot and interstitial pacing.
// TODO(feature): its saved fields and operations land with the ads.
class QAdData final : public IJsonUserData {
public:
    explicit QAdData(QUserData* owner) : _owner(owner) {}

    // Forgets the watched count of one rewarded-video slot.
    void ClearWatchTimes(const std::string& slot);

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

private:
    [[maybe_unused]] QUserData* _owner;
};
