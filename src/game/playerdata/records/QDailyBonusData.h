#pragma once

#include "game/playerdata/IJsonUserData.h"

class QUserData;

// The daily bonus of the player record: which day of the series was claimed.
// TODO(feature): its saved fields and operations land with its feature; until then it writes an
// empty object and reads nothing.
class QDailyBonusData final : public IJsonUserData {
public:
    explicit QDailyBonusData(QUserData* owner) : _owner(owner) {}

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

private:
    [[maybe_unused]] QUserData* _owner;
};
