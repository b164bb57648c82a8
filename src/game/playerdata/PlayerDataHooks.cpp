// The player data's answers to what the framework below asks of it: the player's current level for
// the music, the language the device settings hold for the localization's pictures, and the
// vibration switch for the board's haptics.
#include <optional>
#include <string>

#include "game/core/runtime/QGameRuntime.h"
#include "game/match3/effects/QVibrations.h"
#include "game/playerdata/QGameSettings.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/audio/MusicContext.h"
#include "game/ui/localization/LanguageSettings.h"

namespace {

// The next level to play; level 1 before the runtime has a player record.
int PlayerLevel() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    const QUserData* record = runtime ? runtime->UserData().get() : nullptr;
    return record ? record->GetLevel() : 1;
}

// The device settings' language, the one the player chose; none without the settings.
std::optional<std::string> ChosenLanguage() {
    QGameSettings* settings = QGameSettings::Existing();
    if (!settings) return std::nullopt;
    return settings->GetCurrentLanguage();
}

[[maybe_unused]] const bool kFillsFrameworkHooks = [] {
    MusicContext::Current().playerLevel = &PlayerLevel;
    LanguageSettings& language = LanguageSettings::Current();
    language.chosenLanguage = &ChosenLanguage;
    language.savedLanguage = &QGameSettings::GetSavedLanguage;
    QMatch3::QVibrations::SetEnabledSource([] {
        QGameSettings* settings = QGameSettings::Existing();
        return settings != nullptr && settings->vibrationsEnabled();
    });
    return true;
}();

}  // namespace
