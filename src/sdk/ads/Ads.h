#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sdk {

// The ad kinds the mediation service serves; each kind has one set of callbacks for all its units.
enum class AdKind { Banner, Interstitial, Rewarded, AppOpen };

// What the service reports about the ads of one kind. Callbacks may arrive on any thread; an error
// message may be empty.
struct AdListener {
    std::function<void(const std::string& unitId)> loaded;
    std::function<void(const std::string& unitId, const std::string& message)> loadFailed;
    std::function<void(const std::string& unitId)> displayed;
    std::function<void(const std::string& unitId, const std::string& message)> displayFailed;
    std::function<void(const std::string& unitId)> hidden;
    std::function<void(const std::string& unitId)> clicked;
    std::function<void(const std::string& unitId)> rewarded;
};

// The ad mediation service: initialisation with the privacy answers, loading and showing ads by
// unit id, and the one banner at the bottom of the screen.
class Ads {
public:
    virtual ~Ads() = default;

    // Starts the service for a user; onInitialized comes later, possibly on another thread.
    virtual void Initialize(const std::string& sdkKey, const std::string& userId,
                            std::function<void()> onInitialized) = 0;
    virtual void SetPrivacy(bool consentGranted, bool ageRestricted, bool doNotSell) = 0;
    virtual void SetListener(AdKind kind, AdListener listener) = 0;

    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unitId) = 0;
    virtual void Show(AdKind kind, const std::string& unitId) = 0;

    // The banner: made once at the bottom centre, loaded with Load(Banner, ...).
    virtual void CreateBanner(const std::string& unitId, const std::string& backgroundColour) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void SetBannerAutoRefresh(const std::string& unitId, bool on) = 0;
    // The height in screen pixels of an adaptive banner as wide as the screen.
    virtual float AdaptiveBannerHeightPx() = 0;

    // The service's own screen for checking the ad networks.
    virtual void ShowDebugger() = 0;
};

// The ad service the game talks to; the app installs it at start-up (the local stand-in here).
class AdsService {
public:
    static Ads& Get();
    static bool IsInstalled();
    static void Install(std::unique_ptr<Ads> ads);
};

}  // namespace sdk
