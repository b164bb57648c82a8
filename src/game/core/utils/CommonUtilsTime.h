#pragma once

#include "base/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Date, time and country tests of the game's utilities.
namespace CommonUtils {

inline constexpr int ONE_MINUTE = 60;
inline constexpr int ONE_HOUR = 3600;

// Same calendar year and day of the year, compared as the two readings stand (no zone conversion).
bool IsSameDay(const base::DateTime& d1, const base::DateTime& d2);

// Whole seconds since 1970-01-01 00:00 UTC on the device clock, as a 32-bit value.
std::int32_t GetUnixTimeStamp();

// Where the country tests read the platform's two-letter country code (empty when the device
// reports none). The platform wiring sets it; until then there is no country.
void SetCountryCodeSource(std::function<std::string()> source);

// The platform's country code is "CN" (letter case ignored).
bool IsInChina();
// The platform's country code is non-empty and equals the given one, letter case ignored.
bool IsInTheCountry(std::string_view countryCode);

}  // namespace CommonUtils
