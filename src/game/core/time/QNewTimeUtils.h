#pragma once

#include "base/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>

namespace NTP {
class QNtpTimeManager;
}

// Game time that the player cannot win by changing the device clock:
//  - server time: Unix seconds from the network (time servers or the backend's probe), anchored to
//    the device's up-time so that it runs on when the clock is changed; until one arrives it is
//    the device clock;
//  - stable local time: up-time plus a stored offset; it survives app restarts, is not moved by
//    clock changes while the device runs, and is pulled forward by server time and by the time
//    stored with the player record;
//  - the game day, which turns at 05:00 UTC.
// Class-wide state only, set up when first used; main thread only.
class QNewTimeUtils {
public:
    static constexpr int REFRESH_HOUR_UTC = 5;
    static constexpr const char* KEY_SERVER_TIME_OFFSET = "serverTimeOffset";
    static constexpr const char* KEY_LOCAL_TIME_OFFEST = "ostrel_local_time_offest";
    static constexpr const char* KEY_SYSTEM_UP_TIME = "ostrel_system_up_time";
    static constexpr const char* Key_SERVERLOCALOFFEST = "ostrel_server_local_offset";

    // A network or backend time has arrived; features that must not trust the device check it.
    static bool isTimeValid();
    // Where the anchor came from: "ntp", "backend", or "" before any.
    static const std::string& timeSlot();
    // 1970-01-01 00:00 UTC read in the device's zone: the base of GetLocalNowTime and of the
    // notification planner's end times.
    static base::DateTime local1970();

    static std::int64_t GetSystemUpTime();
    static std::int64_t GetLocalNowTime();
    static base::DateTime GetLocalNowTimeDate();
    static std::int64_t GetServerTime();
    static base::DateTime GetServerUTCDateTime();
    static base::DateTime TimeStampToUtcDateTime(std::int64_t seconds);
    static std::int64_t UtcDateTimeToTimeStamp(const base::DateTime& dateTime);
    // The game-day clock: its date is the game day.
    static base::DateTime GetRefreshDataTime();
    static base::DateTime GetNextRefreshTimeInLocalZone();
    static std::int64_t GetLocalStableTime();
    static base::DateTime GetSundayOfTheWeek(const base::DateTime& date);
    static int TimeToDateInt(const base::DateTime& date);

    // Starts the network-time routine on the runtime.
    static void GetNtpTime();
    // A time server's answer; ignored once server time is valid.
    static void SyncNtpTime(std::int64_t time);
    // The backend's time: anchors server time the first time; later re-anchors it (and reports a
    // bad time) only when it is 61 s or more away from the running clock.
    static void SyncServerTime(std::int64_t time);
    // The stable local time stored with the player record at its last save; moves the stable time
    // forward to it when it lies more than an hour ahead.
    static void CheckLocalStableTimeByStorage(std::int64_t time);
    // The developer panel's clock shift: moves server time and stable local time by the same amount.
    static void SetTimeOffest(int days, int seconds);

    static NTP::QNtpTimeManager& NtpTimeManager();

    // Forgets all class-wide state, as at process start; for tests only.
    static void ResetForTests();

private:
    struct State;
    static State& Get();
    static void ReadLocalTimeOffset(State& state);
    static void CheckLocalStableTimeByServerTime(std::int64_t time);
    static void Anchor(State& state, std::int64_t time);
    static void StoreOffset(State& state, std::int64_t upTime);

    static std::unique_ptr<State> state_;
};
