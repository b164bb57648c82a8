#pragma once

#include <string>
#include <string_view>

// The device as the game's features ask about it, in the game's own codes.
// TODO(feature): the full platform utilities (device id, e-mail, store page, the editor twin, the
// cached answers) land with the platform services; the settings need only the language now.
class QPlatformUtils {
public:
    static constexpr std::string_view DefaultLanguage = "EN";

    static QPlatformUtils& Instance();

    // The device language as a game code ("CHS", "KR", "DU"); a language the game has no code
    // for gives DefaultLanguage.
    std::string GetSystemLanguage();

    // The game code of a device language, as a platform code ("zhs"), a language tag ("zh-Hant-TW",
    // "pt-BR") or a POSIX locale ("de_AT.UTF-8"); DefaultLanguage for a language the game lacks.
    static std::string SystemLangToLanguageCode(std::string_view sysLang);
    // The platform code a device language stands for: its language, lower-cased, with Chinese
    // told apart by script or region ("zh-TW" -> "zh", "zh-CN" -> "zhs").
    static std::string PlatformLanguageOf(std::string_view deviceLanguage);

    // The device's own id, which names its backend account; empty without a native service.
    static std::string GetUUID();

    // What the settings page's contact mail and copy button ask of the device.
    // TODO(feature): answered by the device with the rest of the platform services; until then the
    // platform is named, its version and the clipboard are empty, and the mail goes nowhere.
    std::string GetPlatform() { return "Desktop"; }
    std::string GetPlatformVersion() { return {}; }
    std::string GetTimeZone() { return "UTC+0"; }
    void SendEmail(const std::string&, const std::string&, const std::string&) {}
    void SetClipboard(const std::string&) {}

    // Whether the phone has a notch that the HUD's level label would sit under.
    // TODO(feature): asked of the device with the platform services; no device here has one.
    static bool IsIPhoneX() { return false; }
};
