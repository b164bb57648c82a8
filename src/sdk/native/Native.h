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

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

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
    // A stable id of this installation.
    virtual std::string GetDeviceId() = 0;
    virtual bool IsInternetReachable() = 0;

    // Opens an address (web page, store page, mail) or a file with the system's handler.
    virtual void OpenUrl(const std::string& address) = 0;
    virtual void RateApp(const std::string& appId) = 0;
    virtual void ClearNotifications() = 0;
    virtual void Haptic(HapticPreset preset) = 0;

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
};

}  // namespace sdk
