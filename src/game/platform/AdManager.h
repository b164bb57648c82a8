#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/base/Singleton.h"
#include "game/platform/ads/QAdUnits.h"

// The game's only door to the ad mediation service: it starts the service, owns one unit per ad
// kind (made when the ad rules ask), shows ads and says why one could not show, and moves the
// service's callbacks onto the main thread. Whether an ad may show at all is the ad rules' call.
//
// Reasons a show gives back: empty (shown); "100" no unit of that kind; "400" reward units but
// none loaded; "999" the chosen unit has no ad ready; "0" to "7" the banner's state number.
class AdManager : public Singleton<AdManager> {
public:
    // The set-up callback runs on the main thread once the service reports itself started.
    void Init(std::function<void()> callback);
    std::string GetPlatform() const { return "android"; }

    void InitBannerAd();
    // The interstitial and then the app-open unit.
    void InitInterstitialAd();
    void InitRewardVideo();
    void ResetAdState();

    bool ShowBannerAd(std::string& reason);
    void HideBannerAd();
    bool IsBannerReady() const;
    bool ShowInterstitialAd(std::string& reason);
    bool ShowOpenAppAd();
    bool ShowRewardVideoAd(std::string& reason);
    std::string DumpRvInfo() const;
    void ShowAdDebugView();

    // The banner's height in canvas units; 0 without a banner unit (or without the manager).
    static float GetBannerHeight();
    // A reward unit has a video loaded.
    static bool IsRewardVideoReady();
    // Any thread: queues an action for the next frame's drain, in posting order.
    static void ExecuteOnMainThread(std::function<void()> action);
    // Runs the queued actions, and those they queue, until none is left.
    static void DrainMainThreadQueue();

    QBannerAd* bannerAd() const { return _bannerAd.Get(); }
    QInterstitialAd* interstitialAd() const { return _interstitialAd.Get(); }
    QOpenAppAd* openAppAd() const { return _openAppAd.Get(); }
    const std::vector<engine::Ref<QRewardVideoAd>>& rewardVideoAds() const { return _rewardVideoAds; }

protected:
    void Update() override;

private:
    template <typename T>
    T& CreateComponent(const std::string& name);

    bool _isTest = false;
    bool _rewardVideoInited = false;
    std::string _platform;
    std::vector<engine::Ref<QRewardVideoAd>> _rewardVideoAds;
    engine::Ref<QBannerAd> _bannerAd;
    engine::Ref<QInterstitialAd> _interstitialAd;
    engine::Ref<QOpenAppAd> _openAppAd;
};
