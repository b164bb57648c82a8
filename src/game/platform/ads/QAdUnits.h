#pragma once

#include <functional>
#include <string>

#include "base/EnumNames.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/types/AdType.h"
#include "sdk/ads/Ads.h"

class LoopedCallback;

// The banner's load state; only the banner keeps one.
POMVALE_ENUM(AdState, int, NOT_INITED = 0, INITED = 1, LOADING = 2, LOADFAILED = 3, READY = 4, SHOWED = 5,
             SHOWING = 6, CLOSED = 7)

struct AdConst {
    // Seconds of game time before a banner that failed to load asks again.
    static constexpr float RETRY_INTERVAL = 15.0f;
    // The longest wait between retries of the other units, in seconds (2, 4, ... 64).
    static constexpr int kMaxRetryExponent = 6;
};

// One ad unit of the mediation service: it turns the service's callbacks into the game's events.
// The units decide nothing about whether an ad may show; the ad rules do.
class QAdBase : public QComponentBase {
public:
    virtual void Init(bool isTest, const std::string& platform);
    virtual std::string GetTestUnitId() { return {}; }
    virtual void Load() {}
    virtual bool Show(std::string& reason) {
        reason.clear();
        return false;
    }
    virtual void Hide() {}
    // The test id in test builds, else the ad-config row of this unit's platform and kind.
    virtual std::string GetADUnitId();
    virtual void Release() {}

    AdType type() const { return _type; }
    bool inited() const { return _inited; }
    const std::string& unitId() const { return _unitId; }

    // The seconds a unit waits before loading again after `failures` failed loads in a row.
    static float RetryDelay(int failures);

protected:
    static bool NetWorkAvaiable();
    static void ExecuteOnMainThread(std::function<void()> action);
    sdk::AdKind Kind() const;
    // Loads again after the retry delay of the failures so far.
    void RetryLoad();
    void SetDebugValue(const std::string& value);

    bool _isTest = false;
    std::string _platform;
    bool _inited = false;
    AdType _type = AdType::BANNER;
    std::string _unitId;
    int _retryAttempt = 0;
};

// The full-screen ad between levels.
class QInterstitialAd : public QAdBase {
public:
    void Init(bool isTest, const std::string& platform) override;
    std::string GetADUnitId() override;
    std::string GetTestUnitId() override;
    void Load() override;
    bool Show(std::string& reason) override;
    void ResetState() {}
    bool IsLoaded();
};

// A rewarded video; several may be kept loaded at once.
class QRewardVideoAd : public QAdBase {
public:
    void Init(bool isTest, const std::string& platform, int index);
    std::string GetADUnitId() override;
    std::string GetTestUnitId() override;
    void Load() override;
    bool Show(std::string& reason) override;
    bool IsLoaded();
};

// The ad shown when the player comes back to the app.
class QOpenAppAd : public QAdBase {
public:
    void Init(bool isTest, const std::string& platform) override;
    std::string GetADUnitId() override;
    std::string GetTestUnitId() override;
    void Load() override;
    bool Show(std::string& reason) override;
};

// The banner at the bottom of the screen: it reloads after a failed load, every 15 s of game time
// while online, and refreshes itself only while shown.
class QBannerAd : public QAdBase {
public:
    static constexpr float kMinHeightPx = 170.0f;

    void Init(bool isTest, const std::string& platform) override;
    std::string GetADUnitId() override;
    std::string GetTestUnitId() override;
    void LoadBanner();
    bool Show(std::string& reason) override;
    void Hide() override;
    float GetBannerHeightPx();
    // The once-a-second look that retries a failed load.
    void CheckReload();

    AdState state() const { return _state; }
    bool showing() const { return _showing; }

protected:
    void Awake() override;

private:
    AdState _state = AdState::NOT_INITED;
    float _lastRequestTime = 0.0f;
    bool _showing = false;
    bool _checkScheduled = false;
};
