#include "game/playerdata/records/QDailyTaskData.h"

#include <nlohmann/json.hpp>

base::Json QDailyTaskData::ToJson() { return base::Json::object(); }

void QDailyTaskData::FromJson(const base::Json&) {}
