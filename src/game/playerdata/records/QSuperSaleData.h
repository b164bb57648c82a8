#pragma once

#include "game/playerdata/IJsonUserData.h"

class QUserData;

// The super sale offer's state in the player record.
// TODO(feature): its saved fields and operations land with its feature; until then it writes an
// empty object and reads nothing.
class QSuperSaleData final : public IJsonUserData {
public:
    explicit QSuperSaleData(QUserData* owner) : _owner(owner) {}

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

private:
    [[maybe_unused]] QUserData* _owner;
};
