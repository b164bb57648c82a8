#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "sdk/ads/Ads.h"

namespace sdk {

// The ad service on a desktop. Every load fills at once, a shown ad is handed to a presenter (the
// game's page that says it is simulated) which answers whether it was watched to its end; without
// a presenter an ad ends as soon as it is shown, rewarded. Answers come in a later frame through
// the answer queue. Its fault switch is the "ads" service's: fail gives no fill, offline fails
// every load as without network, hang never answers.
class LocalAds final : public Ads {
public:
    // The page calls `shown` once it covers the screen and `done` when the ad ends.
    using Presenter = std::function<void(AdKind kind, const std::string& unitId, std::function<void()> shown,
                                         std::function<void(bool watched)> done)>;

    struct Options {
        Presenter present;
        float bannerHeightPx = 150.0f;
    };

    LocalAds() = default;
    explicit LocalAds(Options options) : options_(std::move(options)) {}

    void Initialize(const std::string& sdkKey, const std::string& userId,
                    std::function<void()> onInitialized) override;
    void SetPrivacy(bool consentGranted, bool ageRestricted, bool doNotSell) override;
    void SetListener(AdKind kind, AdListener listener) override;

    void Load(AdKind kind, const std::string& unitId) override;
    bool IsReady(AdKind kind, const std::string& unitId) override;
    void Show(AdKind kind, const std::string& unitId) override;

    void CreateBanner(const std::string& unitId, const std::string& backgroundColour) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void SetBannerAutoRefresh(const std::string& unitId, bool on) override;
    float AdaptiveBannerHeightPx() override { return options_.bannerHeightPx; }
    void ShowDebugger() override;

    // What tests look at.
    bool IsBannerShown() const { return bannerShown_; }
    int ShownCount(AdKind kind) const;
    bool privacyConsent() const { return consent_; }

private:
    const AdListener* ListenerOf(AdKind kind) const;

    Options options_;
    std::map<AdKind, AdListener> listeners_;
    std::set<std::pair<AdKind, std::string>> ready_;
    std::map<AdKind, int> shown_;
    bool bannerShown_ = false;
    bool consent_ = false;
};

}  // namespace sdk
