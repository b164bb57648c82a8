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
    // Takes the other map's counters; the map object itself stays the record's.
    void Assign(const QUserVersionMap& other) { _records = other._records; }
    const base::OrderedMap<std::string, int>& records() const { return _records; }

    // Which copy wins when this map is the device copy's and cloud the cloud copy's. A copy that
    // has seen every change of the other wins (UseLocal when both have seen the same); when both
    // hold changes the other has not seen the answer is Conflict, so that the player chooses
    // instead of one copy silently overwriting the other. Never None.
    RecordMergeResult GetMergeResult(const QUserVersionMap& cloud) const;
    // Every device id of either map gets one more than the largest counter of both, so the merged
    // copy ends above both inputs and wins against either at the next login.
    void ResolveConflict(const QUserVersionMap& other);
    void ResolveConflict(const base::OrderedMap<std::string, int>& other);

    // One number per device id in dictionary order; an empty map is written as null.
    base::Json ToJson() override;
    // Replaces the counters; a value that is not a number counts 0.
    void FromJson(const base::Json& json) override;
    bool KeepsUnknownKeys() const override { return false; }

private:
    QUserData* _owner;
    base::OrderedMap<std::string, int> _records;
};
