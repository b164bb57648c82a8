#include "game/playerdata/records/QMiniGardenData.h"

#include <nlohmann/json.hpp>

base::Json QMiniGardenData::ToJson() { return base::Json::object(); }

void QMiniGardenData::FromJson(const base::Json&) {}
