#pragma once

#include <optional>
#include <string>

// The language the device settings hold, for the pictures that change with the language. The
// settings live with the player's data, above the localization, and fill this at start-up.
struct LanguageSettings {
    // The language the player chose, while the settings component exists; none otherwise.
    std::optional<std::string> (*chosenLanguage)() = nullptr;
    // The language the game is about to start in: the stored choice, or the device's.
    std::string (*savedLanguage)() = nullptr;

    static LanguageSettings& Current();
};
