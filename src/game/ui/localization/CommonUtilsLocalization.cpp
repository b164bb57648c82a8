/*
 * Turns keys, numbers and durations into the strings the UI shows. Texts go through
 * QLocalizationManager and fall back to the key itself when there is no manager. Numbers use the
 * manager's current culture, or the English one before a manager exists. The clock-style durations
 * are pure arithmetic on whole seconds, while the unlimited-energy one picks a translated phrase
 * and fills it with hours and minutes.
 */
#include "game/ui/localization/CommonUtilsLocalization.h"

#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/ui/localization/QLocalizationManager.h"

namespace {

const base::Culture& CurrentCulture() {
    // Existing rather than Instance: formatting a number needs only a culture, and the English one
    // stands in while there is no manager.
    auto* manager = QLocalizationManager::Existing();
    return manager ? manager->CurrentCulture() : base::Culture::ForLanguage("EN");
}

std::string TranslateWith(std::string_view key, std::span<const base::FormatArg> values) {
    auto* manager = QLocalizationManager::Instance();
    return manager ? manager->Translate(key, values) : std::string(key);
}

}  // namespace

namespace CommonUtils {

std::string Localization(std::string_view key) {
    auto* manager = QLocalizationManager::Instance();
    return manager ? manager->Translate(key) : std::string(key);
}

std::string GetAppName() { return Localization("TID_UI_GAME_NAME"); }

void Prompt(std::string_view text) {
    // Only the "TID_" prefix marks a key; other text is shown exactly as given.
    std::string shown = text.starts_with("TID_") ? Localization(text) : std::string(text);
    // Without an event manager the tip is dropped silently.
    if (auto* events = QEventManager::Instance()) events->Send(GameEvents::PromptShowTip::Create(std::move(shown)));
}

std::string ToLocalizedString(int value, std::string_view specifier) {
    // When the formatter gives no result for the specifier, the plain digits are returned, so
    // callers get a number in either case.
    return base::FormatNumber(CurrentCulture(), base::FormatArg(value), specifier).value_or(std::to_string(value));
}

std::string ToLocalizedString(std::int64_t value, std::string_view specifier) {
    return base::FormatNumber(CurrentCulture(), base::FormatArg(value), specifier).value_or(std::to_string(value));
}

std::string ToLocalizedString(float value, std::string_view specifier) {
    // The fallback here is std::to_string's fixed notation, so 1.5 would read "1.500000".
    return base::FormatNumber(CurrentCulture(), base::FormatArg(value), specifier).value_or(std::to_string(value));
}

std::string DurationToHMS(std::int64_t seconds) {
    const std::int64_t days = seconds / 86400;
    // Days are folded into the hours, so the hour field can pass 23: 90061 seconds is 1 day, 1
    // hour, 1 minute and 1 second and gives "25:01:01". Below one hour the field is left out, and
    // 59 seconds gives "00:59".
    const std::int64_t hours = days * 24 + (seconds % 86400) / 3600;
    const std::int64_t minutes = (seconds % 3600) / 60;
    const std::int64_t rest = seconds % 60;
    if (hours <= 0) return base::Format("{0:D2}:{1:D2}", minutes, rest);
    return base::Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, rest);
}

// Minutes are not wrapped at the hour: 3725 seconds gives "62:05".
std::string DurationToMS(std::int64_t seconds) { return base::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60); }

// Unlike DurationToHMS, whole days are dropped and the hour field is written even when zero: 90061
// seconds gives "01:01:01".
std::string DurationToHMSFull(std::int64_t seconds) {
    return base::Format("{0:D2}:{1:D2}:{2:D2}", (seconds % 86400) / 3600, (seconds % 3600) / 60, seconds % 60);
}

std::string UnlimitedEnergyDurationToHMS(std::int64_t seconds) {
    const std::int64_t hours = (seconds / 86400) * 24 + (seconds % 86400) / 3600;
    const std::int64_t minutes = (seconds % 3600) / 60;
    // Seconds are cut off, not rounded: 59 seconds takes the plural minutes text with 0, 3659
    // seconds takes the hours text with 1, and 5400 seconds takes the combined text with 1 and 30.
    if (hours <= 0) {
        const base::FormatArg value[] = {minutes};
        return TranslateWith(minutes == 1 ? "TID_CODE_MINUTE" : "TID_CODE_MINUTES", value);
    }
    if (minutes == 0) {
        const base::FormatArg value[] = {hours};
        return TranslateWith("TID_CODE_HOURS", value);
    }
    const base::FormatArg values[] = {hours, minutes};
    return TranslateWith("TID_CODE_HOUR_MINUTE", values);
}

}  // namespace CommonUtils
