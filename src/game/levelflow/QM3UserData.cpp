#include "game/levelflow/QM3UserData.h"

#include <nlohmann/json.hpp>

// TODO(feature): the booster counts and periods land with the level flow.
void QM3UserData::AddBoosterCount(const std::string&, int) {}
bool QM3UserData::CostBooster(const std::string&, int) { return false; }
void QM3UserData::IncreaseBoosterUnlimitedTimeStamp(const std::string&, int) {}

base::Json QM3UserData::ToJson() { return base::Json::object(); }

void QM3UserData::FromJson(const base::Json&) {}
