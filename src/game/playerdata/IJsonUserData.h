#pragma once

#include "base/Json.h"

// A part of the player record that writes itself as one JSON object and fills itself from one, in
// place, so that screens holding it keep a valid reference across loads.
class IJsonUserData {
public:
    virtual ~IJsonUserData() = default;
    virtual base::Json ToJson() = 0;
    // Keys that are absent leave their fields as they are; a node that is no object changes nothing.
    virtual void FromJson(const base::Json& json) = 0;
    // Whether keys of the last loaded object that this build does not write stay when the record
    // is written again (a newer build's fields survive an older build's upload). A record whose
    // keys are its data, such as the version map, writes a fresh object instead.
    virtual bool KeepsUnknownKeys() const { return true; }
};
