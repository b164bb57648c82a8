#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/native/Native.h"

namespace QNotification {
struct sNotification;
}

// The one way the game reaches the device and its operating system: ids, language and country,
// versions and up-time, the safe area, mail, the store page, sharing, the clipboard, local
// notifications and the privacy notice. A device build talks to the native library
// (QPlatformUtilsAndroid); inside the development editor a desktop twin answers
// (QPlatformUtilsEditor). Everything runs on the main thread.
class QPlatformUtils {
public:
    // The answer of the platform's advertising-tracking permission.
    enum class IOSIDFAState : int {
        UnderIOS14 = 0,
        NotDetermined = 1,
        Restricted = 2,
        Denied = 3,
        Authorized = 4
    };
    using SafeArea = sdk::ScreenRect;

    static constexpr std::string_view DefaultLanguage = "EN";

    virtual ~QPlatformUtils() = default;

    // Made on first use, once for the run: the editor twin in development runs, else the device's.
    static QPlatformUtils& Instance();
    // Drops the instance, so that the next use chooses again (tests).
    static void ResetForTests();

    // Device language code -> game code, in the platform's order.
    static const std::vector<std::pair<std::string, std::string>>& LangMap();

    // Pending answer of a tracking-permission request; cleared once it ran.
    std::function<void(IOSIDFAState)> requestIDFACallback;
    // A state to answer with while debugging; nothing sets it.
    IOSIDFAState debugState = IOSIDFAState::UnderIOS14;

    // --- Device and system ---
    virtual std::string GetUUID() = 0;
    virtual std::string GetSystemLanguage() = 0;
    virtual std::int64_t GetTotalMemory() = 0;
    virtual std::string GetDeviceName() = 0;
    virtual std::string GetPlatform() = 0;
    virtual std::string GetPlatformVersion() = 0;
    virtual void SendEmail(const std::string& title, const std::string& body, const std::string& address) = 0;
    virtual void RateApp(const std::string& url) = 0;
    virtual std::string GetCountryCode() = 0;
    virtual void AssignUUIDForMigration(const std::string& uuid) {}

    // --- Notification permission (answered by the platform through the SDK manager) ---
    virtual void RequestNotificationAuthorization(const std::string& cbParam) {}
    virtual void GetNotificationAuthorization(const std::string& cbParam) {}
    virtual void OpenNotificationSettings() {}

    // --- Sharing and local notifications ---
    virtual void NativeShare(const std::string& title, const std::string& content, const std::string& url,
                             const std::string& image) = 0;
    // Hands the planned notifications to the platform; the receiver name is not used.
    virtual void ScheduleNotifications(const std::vector<QNotification::sNotification>& list,
                                       const char* receiverClassName) = 0;
    // Cancels what was scheduled, and every other notification of the app.
    virtual void ClearNotifications(const char* receiverClassName) = 0;
    // Milliseconds of the device's up-time.
    virtual std::int64_t GetSystemUpTime() = 0;

    // --- Small system services ---
    // The last IPv4 address of the local host name; "?" when there is none.
    virtual std::string GetIpAddress();
    // "UTC" and the whole hours of the local zone's offset now: UTC+8, UTC-5, UTC+0.
    virtual std::string GetTimeZone();
    virtual bool HasNavBar() { return false; }
    virtual void Exit() {}
    virtual void ShowSystemGDPR(const std::string& title, const std::string& message,
                                const std::string& linkTitle, const std::string& linkUrl,
                                const std::string& agreeTitle, const std::string& cancelTitle) {}
    virtual void NeverSleep();
    virtual bool IsFbMessengerInstalled() = 0;
    virtual void ShareToFbMessenger(const std::string& title, const std::string& subtitle,
                                    const std::string& imageUrl, const std::string& url) = 0;
    virtual void ShowSystemGdpr(const std::string& title, const std::string& message,
                                const std::string& linkTitle, const std::string& linkUrl,
                                const std::string& agreeTitle, const std::string& cancelTitle) = 0;
    // The part of the screen, in pixels, that no cut-out covers.
    virtual SafeArea GetSafeArea();
    // Whether the screen is one of the notched phones the in-level HUD makes room for.
    virtual bool IsIPhoneX() { return false; }
    virtual void SetAudioSessionCategoryAmbient() {}
    virtual std::string GetAudioSessionCategory() { return {}; }
    virtual void SetClipboard(const std::string& content) {}

    // --- Advertising tracking ---
    // Answers at once with the debug state, then forgets any pending callback.
    virtual void RequestIosIDFA(std::function<void(IOSIDFAState)> callback);
    virtual IOSIDFAState GetIosIDFAState();
    virtual void OpenAppSetting() {}
    virtual bool IsInstallPackage(const std::string& packageName) { return false; }
    virtual void SetFBTrackingEnabled() {}

    // --- Plain helpers ---
    // The game code of a device language, as a platform code ("zhs"), a language tag ("zh-Hant-TW",
    // "pt-BR") or a POSIX locale ("de_AT.UTF-8"); DefaultLanguage for a language the game lacks.
    static std::string SystemLangToLanguageCode(std::string_view sysLang);
    // The platform code a device language stands for: its language, lower-cased, with Chinese
    // told apart by script or region ("zh-TW" -> "zh", "zh-CN" -> "zhs").
    static std::string PlatformLanguageOf(std::string_view deviceLanguage);
    // `len` lower-case letters from a clock-seeded random source.
    static std::string GenUUID(int len);
    static void OpenStoreUrl(const std::string& url);

protected:
    QPlatformUtils() = default;
    // The screen's size in pixels.
    static std::pair<float, float> ScreenPixels();
};
