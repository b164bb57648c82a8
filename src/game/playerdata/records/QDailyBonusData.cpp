#include "game/playerdata/records/QDailyBonusData.h"

#include <nlohmann/json.hpp>

base::Json QDailyBonusData::ToJson() { return base::Json::object(); }

void QDailyBonusData::FromJson(const base::Json&) {}
