#include "game/core/utils/CommonUtilsTime.h"

#include "base/Text.h"

namespace CommonUtils {
namespace {

std::function<std::string()>& CountryCodeSource() {
    // TODO(feature): the platform wiring points this at QPlatformUtils::GetCountryCode once the
    // platform services land.
    static std::function<std::string()> source;
    return source;
}

std::string CountryCode() { return CountryCodeSource() ? CountryCodeSource()() : std::string(); }

}  // namespace

bool IsSameDay(const base::DateTime& d1, const base::DateTime& d2) {
    return d1.Year() == d2.Year() && d1.DayOfYear() == d2.DayOfYear();
}

std::int32_t GetUnixTimeStamp() { return static_cast<std::int32_t>(base::DateTime::UtcNow().ToUnixSeconds()); }

void SetCountryCodeSource(std::function<std::string()> source) { CountryCodeSource() = std::move(source); }

bool IsInChina() {
    std::string code = CountryCode();
    return !code.empty() && base::ToUpperInvariant(code) == "CN";
}

bool IsInTheCountry(std::string_view countryCode) {
    std::string code = CountryCode();
    return !code.empty() && base::EqualsIgnoreCase(code, countryCode);
}

}  // namespace CommonUtils
