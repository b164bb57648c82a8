#include "game/playerdata/records/QDaviShopData.h"

#include "game/playerdata/QUserData.h"

#include <nlohmann/json.hpp>

void QDaviShopData::SetLevelWhenStart(int level) {
    _levelWhenStart = level;
    if (_owner) _owner->NotifyDataChange();
}

base::Json QDaviShopData::ToJson() { return base::Json::object(); }

void QDaviShopData::FromJson(const base::Json&) {}
