#include "game/platform/QPlatformUtils.h"

#include "game/ui/localization/QLocalizationManager.h"
#include "sdk/native/Native.h"

QPlatformUtils& QPlatformUtils::Instance() {
    static QPlatformUtils instance;
    return instance;
}

std::string QPlatformUtils::GetSystemLanguage() {
    return SystemLangToLanguageCode(sdk::NativeService::Get().GetSystemLanguage());
}

std::string QPlatformUtils::SystemLangToLanguageCode(std::string_view sysLang) {
    for (const auto& [platform, game] : QLocalizationManager::PlatformLangMap()) {
        if (platform == sysLang) return game;
    }
    return std::string(DefaultLanguage);
}
