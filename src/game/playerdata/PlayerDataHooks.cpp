// The player data's answers to what the framework below asks of it: the player's current level for
// the music, and the language the device settings hold for the localization's pictures.
#include "game/core/runtime/QGameRuntime.h"
#include "game/playerdata/QGameSettings.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/audio/MusicContext.h"
#include "game/ui/localization/LanguageSettings.h"

#include <optional>
#include <string>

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
    return true;
}();

}  // namespace
