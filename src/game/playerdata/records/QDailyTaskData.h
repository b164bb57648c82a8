#pragma once

#include "game/playerdata/IJsonUserData.h"

class QUserData;

// The daily tasks of the player record and their progress.
// TODO(feature): its saved fields and operations land with its feature; until then it writes an
// empty object and reads nothing.
class QDailyTaskData final : public IJsonUserData {
public:
    explicit QDailyTaskData(QUserData* owner) : _owner(owner) {}

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

private:
    [[maybe_unused]] QUserData* _owner;
};
