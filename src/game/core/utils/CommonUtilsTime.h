#pragma once

#include "base/DateTime.h"

#include <cstdint>
#include <functional>
#include <string_view>

class LoopedCallback;

namespace engine {
class GameObject;
}

// Date, time and country tests of the game's utilities.
namespace CommonUtils {

inline constexpr int ONE_MINUTE = 60;
inline constexpr int ONE_HOUR = 3600;

// Same calendar year and day of the year, compared as the two readings stand (no zone conversion).
bool IsSameDay(const base::DateTime& d1, const base::DateTime& d2);

// Whole seconds since 1970-01-01 00:00 UTC on the device clock, as a 32-bit value.
std::int32_t GetUnixTimeStamp();

// The platform's two-letter country code is "CN" (letter case ignored); false when the device
// reports no country or no platform service is installed.
bool IsInChina();
// The platform's country code is non-empty and equals the given one, letter case ignored.
bool IsInTheCountry(std::string_view countryCode);

// Calls the action every interval of real time until it answers true, on a repeating callback
// added to the object (it ends with the object) or, without one, to the timer manager's own object.
LoopedCallback& ScheduleTimedCallback(engine::GameObject& sceneObject, float interval, std::function<bool()> action);
LoopedCallback& ScheduleTimedCallback(float interval, std::function<bool()> action);

}  // namespace CommonUtils
