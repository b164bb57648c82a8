#pragma once

#include "base/EnumNames.h"

#include <cstdint>
#include <string>

// Where a remote-configuration value came from: built into the backend client, the defaults the
// game handed it at start-up, or fetched from the server. Only a fetched value changes a rule.
POMVALE_ENUM(RemoteValueSource, int, StaticValue = 0, DefaultValue = 1, RemoteValue = 2)

// One value of the remote configuration as the backend client answers a key: its text and its
// source, read as the type the rule expects.
struct RemoteConfigValue {
    std::string text;
    RemoteValueSource source = RemoteValueSource::StaticValue;

    // The text as a whole number; 0 when it is none.
    std::int64_t LongValue() const;
    // "true" in any letter case, or a whole number other than 0.
    bool BoolValue() const;
};
