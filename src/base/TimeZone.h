#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// The device's local time zone, through the C library's zone data (localtime_r, timegm). Tests
// and the platform layer choose it by IANA name ("Europe/Berlin", "UTC"); empty means the
// system's own. Set it at start-up or in a test, while no other thread converts times.
class TimeZone {
public:
    static void SetLocal(std::string_view name);
    static std::string Local();

    // Local time minus UTC, in seconds, at a moment given in Unix seconds.
    static std::int64_t OffsetSecondsAt(std::int64_t unixSeconds);
    // The Unix seconds of a local wall-clock reading, itself counted as seconds since 1970-01-01
    // 00:00 local. A repeated reading (the hour a clock falls back) is taken as standard time; a
    // skipped one (the hour it springs forward) is read with the offset from before the change.
    static std::int64_t LocalToUnix(std::int64_t localSeconds);
};

}  // namespace base
