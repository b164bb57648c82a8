#include "game/playerdata/QUserVersionMap.h"

#include "game/playerdata/QUserData.h"

#include <nlohmann/json.hpp>

void QUserVersionMap::IncreaseVersion() {
    std::string deviceId = QUserData::GetClientId();
    if (deviceId.empty()) return;
    ++_records[deviceId];
}

int QUserVersionMap::GetVersion(const std::string& deviceId) const {
    auto found = _records.find(deviceId);
    return found == _records.end() ? 0 : found->second;
}

base::Json QUserVersionMap::ToJson() {
    if (_records.empty()) return nullptr;
    base::Json object = base::Json::object();
    for (const auto& [deviceId, version] : _records) object[deviceId] = version;
    return object;
}

void QUserVersionMap::FromJson(const base::Json& json) {
    _records = {};
    if (!json.is_object()) return;
    for (auto it = json.begin(); it != json.end(); ++it) {
        int version = 0;
        // Counters are small; one outside the 32-bit range or of another kind counts 0.
        if (!base::JsonRead(it.value(), version)) version = 0;
        _records[it.key()] = version;
    }
}
