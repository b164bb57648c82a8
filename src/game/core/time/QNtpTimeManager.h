#pragma once

#include "base/DateTime.h"
#include "engine/scene/Routine.h"
#include "game/core/time/NtpQueryOptions.h"
#include "game/core/time/RegionURLs.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace NTP {

// The result of the running query, shared with its worker thread. The worker writes the result
// and then clears `isRequesting` (release); the main thread reads the result only after it saw
// the flag clear (acquire). Held by shared pointer, so a worker still blocked in its receive when
// the game shuts down writes into memory that is still there.
struct NtpQueryState {
    std::atomic<bool> isRequesting{false};
    bool gotNtpTime = false;
    int failedServers = 0;  // only the first failure is logged: a run offline would list them all
    std::int64_t ntpUTCTimeStamp = 0;
    std::int64_t ntpUnixMilliseconds = 0;
    base::DateTime ntpLocalTime;  // the last result in the device's zone, as the log shows it
};

// Fetches the time from public time servers (SNTP over UDP) so that game time does not depend on
// the device clock. The routine tries one server at a time, the device's region first, each query
// on a short-lived worker thread while the main thread looks once per frame; the first answer
// becomes server time. While the device has no network it waits in 45 s steps without using up
// servers; when every server failed it ends, and server time waits for the backend's instead.
class QNtpTimeManager {
public:
    static constexpr int port = 123;

    // The shipped servers, the device country's region first (an empty country counts as "US").
    QNtpTimeManager();
    QNtpTimeManager(const std::string& countryCode, std::vector<RegionURLs> servers);

    const std::vector<RegionURLs>& ServerList() const { return _ntpUrlList; }

    // Starts the routine on the runtime component and returns at once.
    void GetNTPTimeAsync();
    // The routine itself, for a host component of the caller's choosing.
    engine::Routine GetNTPTimeSync();

    // One blocking query; runs on a worker thread.
    static void GetNetworkTime(std::shared_ptr<NtpQueryState> state, std::string countryCode, std::string server,
                               NtpQueryOptions options);

    void SetQueryOptions(NtpQueryOptions options) { _options = std::move(options); }
    // The result is read only once the flag shows no worker writing it.
    bool GotNtpTime() const { return !_state->isRequesting.load(std::memory_order_acquire) && _state->gotNtpTime; }
    bool IsRequesting() const { return _state->isRequesting.load(std::memory_order_acquire); }
    int QueriesStarted() const { return *_queriesStarted; }

private:
    std::vector<RegionURLs> _ntpUrlList;
    std::shared_ptr<NtpQueryState> _state = std::make_shared<NtpQueryState>();
    NtpQueryOptions _options;
    std::shared_ptr<int> _queriesStarted = std::make_shared<int>(0);
};

}  // namespace NTP
