#include "game/playerdata/records/QAdData.h"

#include <nlohmann/json.hpp>

// TODO(feature): the watch counts land with the ads.
void QAdData::ClearWatchTimes(const std::string&) {}

base::Json QAdData::ToJson() { return base::Json::object(); }

void QAdData::FromJson(const base::Json&) {}
