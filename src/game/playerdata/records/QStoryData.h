#pragma once

#include "game/playerdata/IJsonUserData.h"

class QUserData;

// Story progress of the player record.
// TODO(feature): its saved fields and operations land with its feature; until then it writes an
// empty object and reads nothing.
class QStoryData final : public IJsonUserData {
public:
    explicit QStoryData(QUserData* owner) : _owner(owner) {}

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

private:
    [[maybe_unused]] QUserData* _owner;
};
