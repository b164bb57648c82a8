/*
 * Answers day, clock and country questions and hands timed callbacks to QTimerManager. Both
 * country tests ask the platform again on each call, through one helper that turns a missing
 * service into an empty code.
 */
#include "game/core/utils/CommonUtilsTime.h"

#include "base/Text.h"
#include "game/core/timers/QTimerManager.h"
#include "sdk/native/Native.h"

#include <string>

namespace CommonUtils {
namespace {

std::string CountryCode() {
    return sdk::NativeService::IsInstalled() ? sdk::NativeService::Get().GetCountryCode() : std::string();
}

}  // namespace

bool IsSameDay(const base::DateTime& d1, const base::DateTime& d2) {
    // The year has to match too, since day 60 occurs in each year.
    return d1.Year() == d2.Year() && d1.DayOfYear() == d2.DayOfYear();
}

std::int32_t GetUnixTimeStamp() { return static_cast<std::int32_t>(base::DateTime::UtcNow().ToUnixSeconds()); }

bool IsInChina() {
    std::string code = CountryCode();
    return !code.empty() && base::ToUpperInvariant(code) == "CN";
}

bool IsInTheCountry(std::string_view countryCode) {
    std::string code = CountryCode();
    // Without the empty test, an empty countryCode would match a device that reports no country.
    return !code.empty() && base::EqualsIgnoreCase(code, countryCode);
}

LoopedCallback& ScheduleTimedCallback(engine::GameObject& sceneObject, float interval, std::function<bool()> action) {
    return QTimerManager::ScheduleTimedCallback(sceneObject, interval, std::move(action));
}

LoopedCallback& ScheduleTimedCallback(float interval, std::function<bool()> action) {
    return QTimerManager::ScheduleTimedCallback(interval, std::move(action));
}

}  // namespace CommonUtils
