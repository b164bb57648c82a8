/*
 * Adjusts item counts by signed deltas and answers 0 for an item without an entry. Changes notify
 * the owner after the map is updated, while a saved map read from JSON replaces the old one whole
 * without notifying.
 */
#include "game/playerdata/QUserOtherItemData.h"

#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSerializer.h"

#include <nlohmann/json.hpp>

QUserOtherItemData::QUserOtherItemData(QUserData* owner)
    : _owner(owner), _serializer(std::make_unique<QUserDataSerializer<QUserOtherItemData>>()) {}

QUserOtherItemData::~QUserOtherItemData() = default;

const std::vector<QUserDataField<QUserOtherItemData>>& QUserOtherItemData::SavedFields() {
    // Static because the serializers keep a pointer to this list, so it must outlive each record.
    static const std::vector<QUserDataField<QUserOtherItemData>> fields{
        {"_itemDic", &QUserOtherItemData::_itemDic},
    };
    return fields;
}

void QUserOtherItemData::ModifyItem(int itemId, int delta) {
    auto found = _itemDic.find(itemId);
    if (found != _itemDic.end()) {
        int count = found->second + delta;
        // A count of 5 with delta -7 gives -2, so the entry is removed rather than kept negative.
        if (count <= 0) _itemDic.erase(found);
        else found.value() = count;
    } else if (delta > 0) {
        _itemDic.emplace(itemId, delta);
    }
    _owner->NotifyDataChange();
}

int QUserOtherItemData::GetItemCount(int itemId) const {
    auto found = _itemDic.find(itemId);
    return found == _itemDic.end() ? 0 : found->second;
}

void QUserOtherItemData::ClearItem() {
    _itemDic.clear();
    _owner->NotifyDataChange();
}

base::Json QUserOtherItemData::ToJson() {
    base::Json json;
    _serializer->ToJson(*this, json);
    return json;
}

void QUserOtherItemData::FromJson(const base::Json& json) { _serializer->FromJson(*this, json); }
