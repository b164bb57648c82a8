#pragma once

#include "game/playerdata/IJsonUserData.h"

class QUserData;

// The candy shop event's state in the player record.
// TODO(feature): its saved fields and operations land with its feature; until then it writes an
// empty object and reads nothing.
class QDaviShopData final : public IJsonUserData {
public:
    explicit QDaviShopData(QUserData* owner) : _owner(owner) {}

    // The player level the prices of this shop period are scaled by; 0 until recorded. The setter
    // marks the record changed.
    int levelWhenStart() const { return _levelWhenStart; }
    void SetLevelWhenStart(int level);

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

private:
    QUserData* _owner;
    int _levelWhenStart = 0;
};
