#include "game/playerdata/QUserVersionMap.h"

#include "game/playerdata/QUserData.h"
#include "game/playerdata/SaveDataText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

void QUserVersionMap::IncreaseVersion() {
    std::string deviceId = QUserData::GetClientId();
    if (deviceId.empty()) return;
    // A counter read at the top of its 32 bits stays there: wrapped, this device's changes would
    // count as the oldest of all and lose to any other copy.
    int& version = _records[deviceId];
    if (version < std::numeric_limits<int>::max()) ++version;
}

int QUserVersionMap::GetVersion(const std::string& deviceId) const {
    auto found = _records.find(deviceId);
    return found == _records.end() ? 0 : found->second;
}

RecordMergeResult QUserVersionMap::GetMergeResult(const QUserVersionMap& cloud) const {
    bool cloudAhead = false;
    for (const auto& [deviceId, version] : cloud._records) {
        if (GetVersion(deviceId) < version) {
            cloudAhead = true;
            break;
        }
    }
    if (!cloudAhead) return RecordMergeResult::UseLocal;
    for (const auto& [deviceId, version] : _records) {
        if (version > cloud.GetVersion(deviceId)) return RecordMergeResult::Conflict;
    }
    return RecordMergeResult::UseServer;
}

void QUserVersionMap::ResolveConflict(const QUserVersionMap& other) { ResolveConflict(other._records); }

void QUserVersionMap::ResolveConflict(const base::OrderedMap<std::string, int>& other) {
    int largest = 0;
    for (const auto& [deviceId, version] : _records) largest = std::max(largest, version);
    for (const auto& [deviceId, version] : other) largest = std::max(largest, version);
    // Counters are 32-bit in the file; a copy already at the top stays there rather than wrapping.
    int merged = largest == std::numeric_limits<int>::max() ? largest : largest + 1;
    for (auto it = _records.begin(); it != _records.end(); ++it) it.value() = merged;
    for (const auto& [deviceId, version] : other) _records[deviceId] = merged;
}

base::Json QUserVersionMap::ToJson() {
    if (_records.empty()) return nullptr;
    base::Json object = base::Json::object();
    for (const auto& [deviceId, version] : _records) object[deviceId] = version;
    return object;
}

void QUserVersionMap::FromJson(const base::Json& json) {
    _records = {};
    // Null is an empty map (the writer's form of one); any other kind but an object is damage.
    if (!playerdata::IsObjectOrNull(json)) return;
    for (auto it = json.begin(); it != json.end(); ++it) {
        int version = 0;
        // Counters are small; one outside the 32-bit range or of another kind counts 0.
        if (!base::JsonRead(it.value(), version)) version = 0;
        _records[it.key()] = version;
    }
}
