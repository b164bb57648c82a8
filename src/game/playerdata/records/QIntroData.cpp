#include "game/playerdata/records/QIntroData.h"

#include <nlohmann/json.hpp>

base::Json QIntroData::ToJson() { return base::Json::object(); }

void QIntroData::FromJson(const base::Json&) {}
