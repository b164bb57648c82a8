#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The UI's text helpers: translated texts, numbers in the language's culture, durations as the
// timers show them, and the prompt tip.
namespace CommonUtils {

std::string Localization(std::string_view key);
std::string GetAppName();
// Sends the text (translated first when it is a "TID_" key) to the prompt overlay.
void Prompt(std::string_view text);
std::string ToLocalizedString(int value, std::string_view specifier);
std::string ToLocalizedString(std::int64_t value, std::string_view specifier);
std::string ToLocalizedString(float value, std::string_view specifier);

// Durations from whole seconds.
std::string DurationToHMS(std::int64_t seconds);
std::string DurationToMS(std::int64_t seconds);
std::string DurationToHMSFull(std::int64_t seconds);
std::string UnlimitedEnergyDurationToHMS(std::int64_t seconds);

}  // namespace CommonUtils
