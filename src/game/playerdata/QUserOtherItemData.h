#pragma once

#include "base/OrderedMap.h"
#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/QUserDataSerializerFwd.h"

#include <memory>
#include <vector>

class QUserData;

// Counts of items that have no field of their own in the player record; only positive counts are
// kept.
class QUserOtherItemData final : public IJsonUserData {
public:
    explicit QUserOtherItemData(QUserData* owner);
    ~QUserOtherItemData() override;

    // Removes the entry at 0 or less; adds a missing one only for a positive delta. Always a change.
    void ModifyItem(int itemId, int delta);
    int GetItemCount(int itemId) const;
    void ClearItem();
    const base::OrderedMap<int, int>& itemDic() const { return _itemDic; }

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

    static const std::vector<QUserDataField<QUserOtherItemData>>& SavedFields();

private:
    QUserData* _owner;
    std::unique_ptr<QUserDataSerializer<QUserOtherItemData>> _serializer;
    base::OrderedMap<int, int> _itemDic;
};
