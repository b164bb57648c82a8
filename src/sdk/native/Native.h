#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace sdk {

// A rectangle in screen pixels, origin at the bottom left.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The texts of the platform's own privacy notice, already translated.
struct GdprTexts {
    std::string title;
    std::string message;
    std::string linkTitle;
    std::string linkAddress;
    std::string agreeText;
    std::string cancelText;  // empty: no cancel button
};

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

// What the native library reports after the call that started it: the share sheet, the gallery and
// the messenger share. A real library calls it on a thread of its own; the game moves each call to
// the main thread before it touches anything.
class NativeListener {
public:
    virtual ~NativeListener() = default;
    virtual void onShareResult(const std::string& result) = 0;
    virtual void onSucceedInSavingToGallery(bool isImage) = 0;
    virtual void onFailedToSaveToGallery(bool isImage) = 0;
    virtual void onSucceedInGrantingPermissionToGallery() = 0;
    virtual void onFailedToGrantPermissionToGallery() = 0;
    virtual void onFailedToShareFbm(const std::string& errorMessage) = 0;
    virtual void onSucceedInSharingFbm() = 0;
    virtual void onCancelShareFbm() = 0;
};

// The device and its operating system as the game sees them: clocks, language and country, screen,
// reachability, and the few native calls (store page, privacy notice, haptics). Answers that take
// time arrive through the sdk answer queue in a later frame.
class Native {
public:
    virtual ~Native() = default;

    // Milliseconds since the device started, sleep included; a changed device clock leaves it alone.
    virtual std::int64_t GetSystemUpTimeMs() = 0;
    // The device language as the platform spells it ("en", "zhs"), and the two-letter country
    // code ("US"); the country may be empty when the device reports none.
    virtual std::string GetSystemLanguage() = 0;
    virtual std::string GetCountryCode() = 0;
    // The part of a screen of this size that no cut-out covers.
    virtual ScreenRect GetSafeArea(float screenWidth, float screenHeight) = 0;
    virtual int GetMemoryMb() = 0;
    // A stable id of this installation; the seed is the caller's random part for a new one.
    virtual std::string GetDeviceId(const std::string& seed = {}) = 0;
    virtual bool IsInternetReachable() = 0;
    // The phone's model name and its operating system's version text ("12", "8.1.0").
    virtual std::string GetDeviceName() = 0;
    virtual std::string GetOSVersion() = 0;
    virtual bool HasNavBar() = 0;
    virtual bool IsPackageInstalled(const std::string& packageName) = 0;
    virtual bool IsFbMessengerInstalled() = 0;

    // Opens an address (web page, store page, mail) or a file with the system's handler.
    virtual void OpenUrl(const std::string& address) = 0;
    virtual void RateApp(const std::string& appId) = 0;
    virtual void ClearNotifications() = 0;
    virtual void Haptic(HapticPreset preset) = 0;
    // Opens the mail composer with a filled-in message.
    virtual void SendEmail(const std::string& title, const std::string& body, const std::string& address) = 0;
    virtual void SetClipboard(const std::string& content) = 0;
    // The system share sheet and the messenger share; their results reach the listener.
    virtual void NativeShare(const std::string& title, const std::string& content, const std::string& url,
                             const std::string& image) = 0;
    virtual void ShareToFbMessenger(const std::string& title, const std::string& subtitle,
                                    const std::string& imageUrl, const std::string& url) = 0;
    // Ends the app the way the platform does.
    virtual void Exit() = 0;
    // Where the library's later reports go; none drops them.
    virtual void SetListener(std::shared_ptr<NativeListener> listener) = 0;

    // Shows the native privacy notice; the player's answer comes in a later frame, through one of
    // the callbacks below.
    virtual void ShowSystemGdpr(const GdprTexts& texts) = 0;
    // What the notice calls when the player agrees, cancels or opens the policy link.
    virtual void SetGdprCallbacks(std::function<void()> onAgree, std::function<void()> onCancel,
                                  std::function<void()> onOpenLink) = 0;
};

// The native service the game talks to; the app installs it at start-up (the local stand-in here).
class NativeService {
public:
    static Native& Get();
    static bool IsInstalled();
    static void Install(std::unique_ptr<Native> native);
    // Counts the services installed so far: a new device for whoever cached an answer of the old.
    static int Generation();
};

}  // namespace sdk
