#pragma once

#include "sdk/native/Native.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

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
    std::string GetDeviceId() override;
    bool IsInternetReachable() override;

    void OpenUrl(const std::string& address) override;
    void RateApp(const std::string& appId) override;
    void ClearNotifications() override { ++clearedNotifications_; }
    void Haptic(HapticPreset preset) override;

    void ShowSystemGdpr(const GdprTexts& texts) override;
    void SetGdprCallbacks(std::function<void()> onAgree, std::function<void()> onCancel,
                          std::function<void()> onOpenLink) override;

    // What tests and the debug readout look at, and the switches they turn.
    void SetReachable(bool reachable) { reachable_ = reachable; }
    void SetCountryCode(std::string country) { options_.country = std::move(country); }
    void SetLanguage(std::string language) { options_.language = std::move(language); }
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
};

}  // namespace sdk
