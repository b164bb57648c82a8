/*
 * Keeps two clocks that run on device up-time instead of the adjustable wall clock. The server
 * clock is an anchor, a network time paired with the up-time it was taken at; until SyncNtpTime or
 * SyncServerTime sets one, the device's UTC clock stands in. The stable local clock is up-time
 * plus an offset kept in the preferences across runs, and a sync may push it forward. The shared
 * state is created by the first call that needs it.
 */
#include "game/core/time/QNewTimeUtils.h"

#include "base/Log.h"
#include "base/Preferences.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/TimeEvents.h"
#include "game/core/time/QNtpTimeManager.h"
#include "sdk/native/Native.h"

#include <algorithm>
#include <cstdlib>

struct QNewTimeUtils::State {
    base::DateTime local1970;
    std::int64_t loginNetworkTime = 0;
    std::int64_t loginSystemUpTime = 0;
    std::unique_ptr<NTP::QNtpTimeManager> ntpTimeManager;
    bool isTimeValid = false;
    std::string timeSlot;
    std::int64_t localTimeOffset = 0;
};

std::unique_ptr<QNewTimeUtils::State> QNewTimeUtils::state_;

namespace {

base::Preferences& Prefs() { return base::Preferences::Shared(); }

template <typename Event>
void SendOnBus() {
    if (auto* bus = QEventManager::Instance()) bus->Send(Event::Create());
}

}  // namespace

QNewTimeUtils::State& QNewTimeUtils::Get() {
    if (!state_) {
        state_ = std::make_unique<State>();
        // Needed before ReadLocalTimeOffset, whose GetLocalNowTime subtracts it. state_ is already
        // set by then, so the nested Get returns it instead of recursing.
        state_->local1970 = base::DateTime::FromUnixSeconds(0).ToLocal();
        state_->ntpTimeManager = std::make_unique<NTP::QNtpTimeManager>();
        ReadLocalTimeOffset(*state_);
    }
    return *state_;
}

// Drops only the state in memory; the next Get reads the offset from the preferences again.
void QNewTimeUtils::ResetForTests() { state_.reset(); }

bool QNewTimeUtils::isTimeValid() { return Get().isTimeValid; }
const std::string& QNewTimeUtils::timeSlot() { return Get().timeSlot; }
base::DateTime QNewTimeUtils::local1970() { return Get().local1970; }
NTP::QNtpTimeManager& QNewTimeUtils::NtpTimeManager() { return *Get().ntpTimeManager; }

std::int64_t QNewTimeUtils::GetSystemUpTime() { return sdk::NativeService::Get().GetSystemUpTimeMs() / 1000; }

std::int64_t QNewTimeUtils::GetLocalNowTime() {
    // The wall-clock distance from local 1970, so a zone whose offset changed since then (summer
    // time) is not Unix time.
    return base::DateTime::Now().MillisecondsSince(Get().local1970) / 1000;
}

base::DateTime QNewTimeUtils::GetLocalNowTimeDate() { return base::DateTime::Now(); }

std::int64_t QNewTimeUtils::GetServerTime() {
    State& state = Get();
    // Re-read on every call: the developer panel may have shifted it since.
    std::int64_t offset = Prefs().GetInt(KEY_SERVER_TIME_OFFSET, 0);
    // Anchored at 1000 with up-time 50, an up-time of 80 gives 1030 plus the offset, whatever the
    // device clock says.
    if (state.isTimeValid) return offset + state.loginNetworkTime + GetSystemUpTime() - state.loginSystemUpTime;
    return UtcDateTimeToTimeStamp(base::DateTime::UtcNow().AddSeconds(offset));
}

base::DateTime QNewTimeUtils::GetServerUTCDateTime() { return TimeStampToUtcDateTime(GetServerTime()); }

base::DateTime QNewTimeUtils::TimeStampToUtcDateTime(std::int64_t seconds) { return base::DateTime::FromUnixSeconds(seconds); }

std::int64_t QNewTimeUtils::UtcDateTimeToTimeStamp(const base::DateTime& dateTime) { return dateTime.ToUnixSeconds(); }

// Shifted back by the refresh hour, so the calendar date of the result changes at the refresh and
// not at midnight UTC.
base::DateTime QNewTimeUtils::GetRefreshDataTime() { return GetServerUTCDateTime().AddHours(-REFRESH_HOUR_UTC); }

base::DateTime QNewTimeUtils::GetNextRefreshTimeInLocalZone() {
    base::DateTime server = GetServerUTCDateTime();
    base::DateTime refresh = server.Date().AddHours(REFRESH_HOUR_UTC);
    // From the refresh hour on the answer is tomorrow's, so the result lies after the current
    // server time.
    if (server.Hour() >= REFRESH_HOUR_UTC) refresh = refresh.AddDays(1);
    return refresh.ToLocal();
}

std::int64_t QNewTimeUtils::GetLocalStableTime() {
    return std::max<std::int64_t>(0, GetSystemUpTime() + Get().localTimeOffset);
}

base::DateTime QNewTimeUtils::GetSundayOfTheWeek(const base::DateTime& date) {
    int weekday = date.DayOfWeek();
    // Weeks end on Sunday: Wednesday (3) moves 4 days on, and Sunday (0) falls through unchanged.
    if (weekday >= 1 && weekday <= 5) return date.AddDays(7 - weekday);
    if (weekday == 6) return date.AddDays(1);
    return date;
}

int QNewTimeUtils::TimeToDateInt(const base::DateTime& date) {
    // 7 March 2024 becomes 20240307, so the numbers sort like the dates.
    return date.Year() * 10000 + date.Month() * 100 + date.Day();
}

void QNewTimeUtils::GetNtpTime() { NtpTimeManager().GetNTPTimeAsync(); }

void QNewTimeUtils::Anchor(State& state, std::int64_t time) {
    state.loginNetworkTime = time;
    state.loginSystemUpTime = GetSystemUpTime();
}

void QNewTimeUtils::SyncNtpTime(std::int64_t time) {
    State& state = Get();
    // An NTP answer never replaces an existing anchor, whether that came from the backend or an
    // earlier reply.
    if (state.isTimeValid) return;
    Anchor(state, time);
    state.isTimeValid = true;
    state.timeSlot = "ntp";
    CheckLocalStableTimeByServerTime(time);
    // Sent last, so a listener that asks for the server time gets the anchored clock.
    SendOnBus<GameEvents::NetworkTimeAvailable>();
}

void QNewTimeUtils::SyncServerTime(std::int64_t time) {
    State& state = Get();
    if (state.isTimeValid) {
        // A gap of up to 60 s keeps the anchor; from 61 s on the backend's time replaces it, while
        // timeSlot keeps the first source's name.
        if (std::llabs(time - GetServerTime()) < 61) return;
        Anchor(state, time);
        CheckLocalStableTimeByServerTime(time);
        SendOnBus<GameEvents::BI_BadTime>();
        return;
    }
    Anchor(state, time);
    state.isTimeValid = true;
    state.timeSlot = "backend";
    CheckLocalStableTimeByServerTime(time);
    SendOnBus<GameEvents::NetworkTimeAvailable>();
}

void QNewTimeUtils::StoreOffset(State& state, std::int64_t upTime) {
    Prefs().SetInt(KEY_SYSTEM_UP_TIME, static_cast<int>(upTime));
    Prefs().SetInt(KEY_LOCAL_TIME_OFFEST, static_cast<int>(state.localTimeOffset));
}

void QNewTimeUtils::ReadLocalTimeOffset(State& state) {
    std::int64_t up = GetSystemUpTime();
    std::int64_t storedUp = Prefs().GetInt(KEY_SYSTEM_UP_TIME, 0);
    std::int64_t storedOffset = Prefs().GetInt(KEY_LOCAL_TIME_OFFEST, 0);
    // An up-time that did not grow since the last store means the device restarted: the stable
    // time starts again from the device clock. The desktop's up-time is the boot clock, so this
    // holds in development runs too.
    if (storedUp < 1 || storedOffset < 1 || storedUp >= up) {
        state.localTimeOffset = GetLocalNowTime() - up;
        StoreOffset(state, up);
        return;
    }
    // Stored up-time 500 and offset 9000 with an up-time of 800 now give a stable time of 9800.
    state.localTimeOffset = storedOffset;
    Prefs().SetInt(KEY_SYSTEM_UP_TIME, static_cast<int>(up));
}

void QNewTimeUtils::CheckLocalStableTimeByServerTime(std::int64_t time) {
    if (time <= 0) return;
    State& state = Get();
    std::int64_t stable = GetLocalStableTime();
    if (Prefs().HasKey(Key_SERVERLOCALOFFEST)) {
        std::int64_t difference = Prefs().GetInt(Key_SERVERLOCALOFFEST, 0);
        // The stored difference is stable minus server time at the last check, so difference +
        // time is where the stable clock is expected. With difference 3600 and time 10000 that is
        // 13600: a clock at 13000 is moved up to it, while one at 14000 is left alone and the new
        // difference 4000 is stored below. The clock is never moved back here.
        if (difference + time - stable > 0) {
            std::int64_t up = GetSystemUpTime();
            state.localTimeOffset = time + difference - up;
            StoreOffset(state, up);
            base::Log::Warningf("[TIME] correct local time by server {0} --> {1}", stable, GetLocalStableTime());
        }
    }
    Prefs().SetInt(Key_SERVERLOCALOFFEST, static_cast<int>(GetLocalStableTime() - time));
}

void QNewTimeUtils::CheckLocalStableTimeByStorage(std::int64_t time) {
    if (time <= 0) return;
    State& state = Get();
    std::int64_t stable = GetLocalStableTime();
    // A lag of up to an hour is tolerated; beyond it the stable clock jumps forward to the given
    // time.
    if (time - stable <= 3600) return;
    std::int64_t up = GetSystemUpTime();
    state.localTimeOffset = time - up;
    StoreOffset(state, up);
    base::Log::Warningf("[TIME] correct local time by storage {0} --> {1}", stable, GetLocalStableTime());
}

void QNewTimeUtils::SetTimeOffest(int days, int seconds) {
    State& state = Get();
    // Widened before the multiplication, which would overflow a 32-bit int from 24856 days on. One
    // day and -60 seconds give 86340.
    std::int64_t delta = static_cast<std::int64_t>(days) * 86400 + seconds;
    Prefs().SetInt(KEY_SERVER_TIME_OFFSET, static_cast<int>(Prefs().GetInt(KEY_SERVER_TIME_OFFSET, 0) + delta));
    state.localTimeOffset = Prefs().GetInt(KEY_LOCAL_TIME_OFFEST, 0) + delta;
    Prefs().SetInt(KEY_LOCAL_TIME_OFFEST, static_cast<int>(state.localTimeOffset));
}
