#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "sdk/native/Native.h"

namespace sdk {

// The native service on a desktop: the device's own up-time (settable), a chosen language and
// country, an optional simulated notch, and a reachability switch. Calls that would leave the game
// (store page, addresses) are recorded and, when allowed, handed to the desktop's opener without a
// shell. Its fault switch is the "native" service's: offline makes the network unreachable, fail
// and hang make the privacy notice answer cancel or never.
class LocalNative final : public Native {
public:
    struct Options {
        std::string language = "en";
        std::string country = "US";
        int notchPixels = 0;  // a cut-out of this height at the top of portrait screens
        int memoryMb = 4096;
        std::string osVersion = "12";
        std::string deviceName = "Pomvale desktop";
        bool spawnOpener = false;  // open addresses with xdg-open (windowed runs only)
        // The id to take when the preferences hold none, as after a damaged preferences file: the
        // game answers the id of its one save file, so that the player's progress is found again.
        // Empty, or an empty answer, makes a new id.
        std::function<std::string()> recoverDeviceId;
    };

    LocalNative();
    explicit LocalNative(Options options);

    std::int64_t GetSystemUpTimeMs() override;
    std::string GetSystemLanguage() override { return options_.language; }
    std::string GetCountryCode() override { return options_.country; }
    ScreenRect GetSafeArea(float screenWidth, float screenHeight) override;
    int GetMemoryMb() override { return options_.memoryMb; }
    std::string GetDeviceId(const std::string& seed = {}) override;
    bool IsInternetReachable() override;
    std::string GetDeviceName() override { return options_.deviceName; }
    std::string GetOSVersion() override { return options_.osVersion; }
    bool HasNavBar() override { return false; }
    // Only the game itself is installed on the desktop.
    bool IsPackageInstalled(const std::string& packageName) override { return false; }
    bool IsFbMessengerInstalled() override { return false; }

    void OpenUrl(const std::string& address) override;
    void RateApp(const std::string& appId) override;
    void ClearNotifications() override { ++clearedNotifications_; }
    void Haptic(HapticPreset preset) override;
    // The mail goes to the desktop's mail handler as a "mailto:" address.
    void SendEmail(const std::string& title, const std::string& body, const std::string& address) override;
    void SetClipboard(const std::string& content) override { clipboard_ = content; }
    // The simulated sheet reports "success" in a later frame (fail: "failed", hang: nothing).
    void NativeShare(const std::string& title, const std::string& content, const std::string& url,
                     const std::string& image) override;
    // No messenger on the desktop: the share fails in a later frame.
    void ShareToFbMessenger(const std::string& title, const std::string& subtitle,
                            const std::string& imageUrl, const std::string& url) override;
    void Exit() override { ++exitCount_; }
    void SetListener(std::shared_ptr<NativeListener> listener) override { listener_ = std::move(listener); }

    void ShowSystemGdpr(const GdprTexts& texts) override;
    void SetGdprCallbacks(std::function<void()> onAgree, std::function<void()> onCancel,
                          std::function<void()> onOpenLink) override;

    // What tests and the debug readout look at, and the switches they turn.
    void SetReachable(bool reachable) { reachable_ = reachable; }
    void SetCountryCode(std::string country) { options_.country = std::move(country); }
    void SetLanguage(std::string language) { options_.language = std::move(language); }
    void SetOSVersion(std::string version) { options_.osVersion = std::move(version); }
    void SetMemoryMb(int memoryMb) { options_.memoryMb = memoryMb; }
    const std::string& Clipboard() const { return clipboard_; }
    int DeviceIdRequests() const { return deviceIdRequests_; }
    int ExitCount() const { return exitCount_; }
    const std::vector<std::string>& OpenedAddresses() const { return opened_; }
    int HapticCount() const { return hapticCount_; }
    int ClearedNotificationCount() const { return clearedNotifications_; }
    const std::vector<GdprTexts>& ShownGdprNotices() const { return shownGdpr_; }

private:
    Options options_;
    bool reachable_ = true;
    std::vector<std::string> opened_;
    int hapticCount_ = 0;
    int clearedNotifications_ = 0;
    std::vector<GdprTexts> shownGdpr_;
    std::function<void()> gdprAgree_;
    std::function<void()> gdprCancel_;
    std::function<void()> gdprOpenLink_;
    std::string deviceId_;
    std::string clipboard_;
    int deviceIdRequests_ = 0;
    int exitCount_ = 0;
    std::shared_ptr<NativeListener> listener_;
};

}  // namespace sdk
