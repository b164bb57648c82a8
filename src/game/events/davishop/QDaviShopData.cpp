/*
 * Stores nothing: ToJson yields an empty object and FromJson ignores its input.
 */
#include "game/events/davishop/QDaviShopData.h"

#include <nlohmann/json.hpp>

base::Json QDaviShopData::ToJson() { return base::Json::object(); }

void QDaviShopData::FromJson(const base::Json&) {}
