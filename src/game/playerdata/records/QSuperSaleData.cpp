#include "game/playerdata/records/QSuperSaleData.h"

#include <nlohmann/json.hpp>

base::Json QSuperSaleData::ToJson() { return base::Json::object(); }

void QSuperSaleData::FromJson(const base::Json&) {}
