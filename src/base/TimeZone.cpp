#include "base/TimeZone.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <time.h>

namespace base {
namespace {

std::mutex zoneMutex;
std::string zoneName;

}  // namespace

void TimeZone::SetLocal(std::string_view name) {
    std::lock_guard lock(zoneMutex);
    zoneName = std::string(name);
    if (zoneName.empty()) unsetenv("TZ");
    else setenv("TZ", zoneName.c_str(), 1);
    tzset();
}

std::string TimeZone::Local() {
    std::lock_guard lock(zoneMutex);
    return zoneName;
}

std::int64_t TimeZone::OffsetSecondsAt(std::int64_t unixSeconds) {
    time_t moment = static_cast<time_t>(unixSeconds);
    tm local{};
    localtime_r(&moment, &local);
    // timegm reads the local fields back as if they were UTC; the difference is the offset.
    return static_cast<std::int64_t>(timegm(&local)) - unixSeconds;
}

std::int64_t TimeZone::LocalToUnix(std::int64_t localSeconds) {
    // The offsets a day before and after cover any single change; each gives a candidate that is
    // right when reading it back in the zone gives the same local time.
    std::int64_t before = localSeconds - OffsetSecondsAt(localSeconds - 86400);
    std::int64_t after = localSeconds - OffsetSecondsAt(localSeconds + 86400);
    bool beforeFits = before + OffsetSecondsAt(before) == localSeconds;
    bool afterFits = after + OffsetSecondsAt(after) == localSeconds;
    if (beforeFits && afterFits) return std::max(before, after);  // a repeated hour: standard time
    if (afterFits) return after;
    if (beforeFits) return before;
    // A skipped hour: read with the offset from before the change, so 02:30 becomes 03:30.
    return before;
}

}  // namespace base
