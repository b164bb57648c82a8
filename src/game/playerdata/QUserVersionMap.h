#pragma once

#include "base/OrderedMap.h"
#include "game/core/types/RecordMergeResult.h"
#include "game/playerdata/IJsonUserData.h"

#include <string>

class QUserData;

// Per-device change counters of the player record: every change made on a device adds one to that
// device's counter, and comparing two copies' counters decides which copy wins at login.
class QUserVersionMap final : public IJsonUserData {
public:
    using RecordMergeResult = ::RecordMergeResult;

    explicit QUserVersionMap(QUserData* owner) : _owner(owner) {}

    // Adds one to this device's counter; nothing when the platform gives no device id.
    void IncreaseVersion();
    int GetVersion(const std::string& deviceId) const;
    void ClearVersions() { _records.clear(); }
    const base::OrderedMap<std::string, int>& records() const { return _records; }
    // TODO(feature): GetMergeResult and ResolveConflict land with the cloud copy and merge.

    // One number per device id in dictionary order; an empty map is written as null.
    base::Json ToJson() override;
    // Replaces the counters; a value that is not a number counts 0.
    void FromJson(const base::Json& json) override;

private:
    QUserData* _owner;
    base::OrderedMap<std::string, int> _records;
};
