#include "game/playerdata/records/QStoryData.h"

#include <nlohmann/json.hpp>

base::Json QStoryData::ToJson() { return base::Json::object(); }

void QStoryData::FromJson(const base::Json&) {}
