#include "game/platform/QPlatformUtils.h"

#include "base/Text.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "sdk/native/Native.h"

#include <vector>

QPlatformUtils& QPlatformUtils::Instance() {
    static QPlatformUtils instance;
    return instance;
}

std::string QPlatformUtils::GetUUID() {
    return sdk::NativeService::IsInstalled() ? sdk::NativeService::Get().GetDeviceId() : std::string();
}

std::string QPlatformUtils::GetSystemLanguage() {
    return SystemLangToLanguageCode(sdk::NativeService::Get().GetSystemLanguage());
}

std::string QPlatformUtils::PlatformLanguageOf(std::string_view deviceLanguage) {
    // A POSIX locale carries an encoding and a modifier after the language: "zh_TW.UTF-8@x".
    deviceLanguage = deviceLanguage.substr(0, deviceLanguage.find_first_of(".@"));
    std::vector<std::string> parts;
    std::string part;
    for (char c : deviceLanguage) {
        if (c == '-' || c == '_') {
            parts.push_back(base::ToLowerInvariant(part));
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(base::ToLowerInvariant(part));
    const std::string& language = parts.front();
    if (language != "zh") return language;
    // Chinese is written two ways: the traditional script where a tag says so or in the regions
    // that use it, the simplified one everywhere else, and for a bare "zh".
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& tag = parts[i];
        if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo") return "zh";
        if (tag == "hans") break;
    }
    return "zhs";
}

std::string QPlatformUtils::SystemLangToLanguageCode(std::string_view sysLang) {
    const std::string platform = PlatformLanguageOf(sysLang);
    for (const auto& [code, game] : QLocalizationManager::PlatformLangMap()) {
        if (code == platform) return game;
    }
    return std::string(DefaultLanguage);
}
