#pragma once

#include "game/platform/QPlatformUtils.h"

// The platform utilities inside the development editor: a desktop's answers, a stored id of its
// own, addresses opened on the desktop, and the two notched phone screens simulated by size.
// Sharing, notifications and the privacy notice do nothing here.
class QPlatformUtilsEditor final : public QPlatformUtils {
public:
    static constexpr const char* kUdidKey = "udid";

    std::string GetUUID() override;
    std::string GetSystemLanguage() override { return SystemLangToLanguageCode("th"); }
    std::int64_t GetTotalMemory() override { return 0; }
    std::string GetDeviceName() override { return "LinuxEditor"; }
    std::string GetPlatform() override { return "Editor"; }
    std::string GetPlatformVersion() override { return {}; }
    // Opens "mailto:" with the subject and body escaped, a space as "%20".
    void SendEmail(const std::string& title, const std::string& body, const std::string& address) override;
    void RateApp(const std::string& url) override;
    std::string GetCountryCode() override { return "US"; }
    void NativeShare(const std::string&, const std::string&, const std::string&,
                     const std::string&) override {}
    void ScheduleNotifications(const std::vector<QNotification::sNotification>&, const char*) override {}
    void ClearNotifications(const char*) override {}
    // Milliseconds of the UTC clock since 1970.
    std::int64_t GetSystemUpTime() override;
    bool IsFbMessengerInstalled() override { return false; }
    void ShareToFbMessenger(const std::string&, const std::string&, const std::string&,
                            const std::string&) override {}
    void ShowSystemGdpr(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&, const std::string&) override {}
    SafeArea GetSafeArea() override;
    bool IsIPhoneX() override;
    bool IsInstallPackage(const std::string&) override { return true; }

    // The safe area of a screen of this size (GetSafeArea reads the screen's).
    static SafeArea SafeAreaFor(float width, float height);
    // URL escaping with a space as "%20".
    static std::string EscapeForMail(const std::string& text);

private:
    std::string _uuid;
};
