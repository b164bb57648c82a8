/*
 * Loads and shows the interstitial, rewarded, app-open and banner ads, and reports what happens to
 * them as game events. Each unit's Init stores the test flag, picks the unit id, registers a
 * listener with the ad service and starts the first load. The listeners pass their work to the
 * main thread and check there that the unit still exists. Full-screen units load the next ad after
 * one closes or fails to display, and wait longer after each failed load; the banner instead keeps
 * a state that a one-second timer looks at.
 */
#include "game/platform/ads/QAdUnits.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AdEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/core/timers/QTimerManager.h"
#include "game/platform/AdManager.h"
#include "game/platform/ads/ADProperty.h"
#include "sdk/native/Native.h"

namespace {

// The unit ids are build values of the release; the stand-in service takes any id.
constexpr const char* kInterstitialUnitId = "pomvale-android-interstitial-01";
constexpr const char* kRewardedUnitId = "pomvale-android-rewarded-01";
constexpr const char* kAppOpenUnitId = "pomvale-android-appopen-01";
constexpr const char* kBannerUnitId = "pomvale-android-banner-01";
constexpr const char* kTestInterstitialUnitId = "test-interstitial";
constexpr const char* kTestRewardedUnitId = "test-rewarded";
constexpr const char* kTestAppOpenUnitId = "test-appopen";
constexpr const char* kTestBannerUnitId = "test-banner";

sdk::Ads& Service() { return sdk::AdsService::Get(); }

// Without a current world the time reads as 0 instead of failing.
float GameTimeNow() {
    return engine::World::HasCurrent()
               ? static_cast<float>(engine::World::Current().GetTime().TimeSinceStart())
               : 0.0f;
}

}  // namespace

// --- QAdBase ---

void QAdBase::Init(bool isTest, const std::string& platform) {
    // The units' own Init calls this first, because GetADUnitId reads the test flag. The inited
    // flag says only that setup began, not that an ad is loaded.
    _isTest = isTest;
    _platform = platform;
    _inited = true;
}

std::string QAdBase::GetADUnitId() {
    if (_isTest) return GetTestUnitId();
    // Needs the platform and the type set beforehand. Rows are tried in table order, the first
    // match wins, and no match gives an empty id.
    for (const auto& row : QTableManager::Instance().GetAdConfig().entries()) {
        if (base::EqualsIgnoreCase(row->Platform(), _platform) && row->AdType() == _type &&
            row->Sdk() == AdSdk::Primary)
            return row->UnitId();
    }
    return {};
}

float QAdBase::RetryDelay(int failures) {
    // Doubles with each failure up to the cap: 1 failure waits 2 s, 3 wait 8 s, 6 wait 64 s, and 9
    // still wait 64 s.
    return std::pow(2.0f, static_cast<float>(std::min(AdConst::kMaxRetryExponent, failures)));
}

bool QAdBase::NetWorkAvaiable() { return sdk::NativeService::Get().IsInternetReachable(); }

void QAdBase::ExecuteOnMainThread(std::function<void()> action) {
    AdManager::ExecuteOnMainThread(std::move(action));
}

sdk::AdKind QAdBase::Kind() const {
    switch (_type) {
        case AdType::BANNER:
            return sdk::AdKind::Banner;
        case AdType::INTERSTITIAL:
            return sdk::AdKind::Interstitial;
        case AdType::REWARDVIDEO:
            return sdk::AdKind::Rewarded;
        case AdType::OPENAPP:
            return sdk::AdKind::AppOpen;
    }
    return sdk::AdKind::Banner;
}

void QAdBase::RetryLoad() {
    // Counted before the delay is worked out, so the first failure waits 2 s and the second 4 s. A
    // successful load sets the counter back to 0.
    ++_retryAttempt;
    BehaviourExt::Delay(this, RetryDelay(_retryAttempt), [this] { Load(); });
}

void QAdBase::SetDebugValue(const std::string& value) {
    // The type's name is the label of the debug value, so a unit has to set its type before its
    // callbacks can run.
    GetEventComp().Send(GameEvents::DebugSetValue::Create(std::string(base::EnumName(_type)), value));
}

// --- QInterstitialAd ---

std::string QInterstitialAd::GetADUnitId() { return _isTest ? GetTestUnitId() : kInterstitialUnitId; }
std::string QInterstitialAd::GetTestUnitId() { return kTestInterstitialUnitId; }

void QInterstitialAd::Init(bool isTest, const std::string& platform) {
    QAdBase::Init(isTest, platform);
    _type = AdType::INTERSTITIAL;
    _unitId = GetADUnitId();
    // The listener stays with the service, so it holds a Ref that can be tested instead of a bare
    // pointer to this unit.
    engine::Ref<QInterstitialAd> self(this);
    sdk::AdListener listener;
    listener.loaded = [self](const std::string&) {
        ExecuteOnMainThread([self] {
            // Tested inside the queued action, not before queueing, because the unit can go away
            // while the action waits.
            if (!self) return;
            // The next failure starts again from the shortest wait.
            self->_retryAttempt = 0;
            self->QError(self->_unitId + " HandleOnAdLoaded");
            self->SetDebugValue("HandleOnAdLoaded " + self->_unitId);
        });
    };
    listener.loadFailed = [self](const std::string&, const std::string& message) {
        // The message is captured by value, since the reference may be gone by the time the action
        // runs.
        ExecuteOnMainThread([self, message] {
            if (!self) return;
            self->QLog(self->_unitId + " HandleOnAdFailedToLoad " + message);
            self->SetDebugValue("HandleOnAdFailedToLoad " + message);
            self->RetryLoad();
        });
    };
    listener.displayFailed = [self](const std::string&, const std::string&) {
        ExecuteOnMainThread([self] {
            if (!self) return;
            self->GetEventComp().Send(GameEvents::OpenInterstitialAdFailed::Create());
            // A failed display asks for a new ad at once; the growing delay applies to failed
            // loads.
            self->Load();
        });
    };
    listener.hidden = [self](const std::string&) {
        ExecuteOnMainThread([self] {
            if (!self) return;
            self->QLog(self->_unitId + " HandleOnAdClosed");
            self->SetDebugValue("HandleOnAdClosed");
            // Listeners hear of the closing before the next ad is requested.
            self->GetEventComp().Send(GameEvents::CloseInterstitialAd::Create());
            self->Load();
        });
    };
    listener.clicked = [self](const std::string&) {
        ExecuteOnMainThread([self] {
            if (!self) return;
            self->QLog(self->_unitId + " HandleOnAdClick");
            self->SetDebugValue("HandleOnAdClick");
            self->GetEventComp().Send(GameEvents::ClickAd::Create());
        });
    };
    // Registered before the first Load, so that its answer finds a listener.
    Service().SetListener(sdk::AdKind::Interstitial, std::move(listener));
    Load();
}

void QInterstitialAd::Load() { Service().Load(sdk::AdKind::Interstitial, _unitId); }

bool QInterstitialAd::IsLoaded() { return Service().IsReady(sdk::AdKind::Interstitial, _unitId); }

bool QInterstitialAd::Show(std::string& reason) {
    // Nothing is sent or shown when no ad is ready; the caller gets false and a reason code.
    if (!IsLoaded()) {
        reason = "999";
        return false;
    }
    reason.clear();
    // Sent before the service is asked to show, so a display that then fails is followed by
    // OpenInterstitialAdFailed. Listeners have to cope with both events for one ad.
    GetEventComp().Send(GameEvents::OpenInterstitialAdSuccess::Create());
    Service().Show(sdk::AdKind::Interstitial, _unitId);
    return true;
}

// --- QRewardVideoAd ---

std::string QRewardVideoAd::GetADUnitId() { return _isTest ? GetTestUnitId() : kRewardedUnitId; }
std::string QRewardVideoAd::GetTestUnitId() { return kTestRewardedUnitId; }

// Callers need the QRewardVideoAd type to reach this form, as it takes one argument more than the
// virtual Init of the base.
void QRewardVideoAd::Init(bool isTest, const std::string& platform, int) {
    QAdBase::Init(isTest, platform);
    _unitId = GetADUnitId();
    _type = AdType::REWARDVIDEO;
    engine::Ref<QRewardVideoAd> self(this);
    sdk::AdListener listener;
    // The service's callbacks are per kind: every reward unit hears them, and acts on its own id.
    auto mine = [self](const std::string& unitId) { return self && self->_unitId == unitId; };
    listener.loaded = [self, mine](const std::string& unitId) {
        ExecuteOnMainThread([self, mine, unitId] {
            // This one test covers both a unit that is gone and an answer meant for another unit's
            // id, so the lines after it can use self freely.
            if (!mine(unitId)) return;
            self->QLog(self->_unitId + " HandleOnAdLoaded");
            self->SetDebugValue("HandleOnAdLoaded");
            self->_retryAttempt = 0;
            self->GetEventComp().Send(GameEvents::RewardVideoLoaded::Create());
        });
    };
    listener.loadFailed = [self, mine](const std::string& unitId, const std::string& message) {
        ExecuteOnMainThread([self, mine, unitId, message] {
            if (!mine(unitId)) return;
            self->QLog(self->_unitId + " HandleOnAdFailedToLoad " + message);
            self->SetDebugValue("HandleOnAdFailedToLoad " + message);
            // Each unit counts its own failures, so one that keeps failing does not slow down the
            // others.
            self->RetryLoad();
        });
    };
    listener.displayed = [self, mine](const std::string& unitId) {
        ExecuteOnMainThread([self, mine, unitId] {
            // The success event waits for the service to report the ad on screen, whereas the
            // interstitial sends its own from Show.
            if (mine(unitId)) self->GetEventComp().Send(GameEvents::OpenRewardVideoAdSuccess::Create());
        });
    };
    listener.displayFailed = [self, mine](const std::string& unitId, const std::string&) {
        ExecuteOnMainThread([self, mine, unitId] {
            if (!mine(unitId)) return;
            self->GetEventComp().Send(GameEvents::OpenRewardVideoAdFailed::Create());
            self->Load();
        });
    };
    listener.hidden = [self, mine](const std::string& unitId) {
        ExecuteOnMainThread([self, mine, unitId] {
            if (!mine(unitId)) return;
            self->QLog(self->_unitId + " HandleOnAdClosed");
            self->SetDebugValue("HandleOnAdClosed");
            // Closing says nothing about a reward: a video closed early ends here too.
            self->GetEventComp().Send(GameEvents::CloseRewardVideoAd::Create());
            self->Load();
        });
    };
    listener.rewarded = [self, mine](const std::string& unitId) {
        ExecuteOnMainThread([self, mine, unitId] {
            if (!mine(unitId)) return;
            self->QLog(self->_unitId + " HandleReward");
            self->SetDebugValue("HandleReward");
            // The reward hangs on this callback alone, so code that pays the player should listen
            // for this event and not for the closing.
            self->GetEventComp().Send(GameEvents::UserEarnedReward::Create(AdType::REWARDVIDEO));
        });
    };
    Service().SetListener(sdk::AdKind::Rewarded, std::move(listener));
    Load();
}

void QRewardVideoAd::Load() { Service().Load(sdk::AdKind::Rewarded, _unitId); }

bool QRewardVideoAd::IsLoaded() { return Service().IsReady(sdk::AdKind::Rewarded, _unitId); }

bool QRewardVideoAd::Show(std::string& reason) {
    if (!IsLoaded()) {
        reason = "999";
        return false;
    }
    reason.clear();
    // The extra log line and debug value appear in alpha builds only.
    if (QGameConfig::BuildEnv == "alpha") {
        QLog(_unitId + " ShowAd");
        GetEventComp().Send(GameEvents::DebugSetValue::Create("ShowRewardVideo", "success"));
    }
    Service().Show(sdk::AdKind::Rewarded, _unitId);
    // True means the service was asked to show; whether the ad appeared comes later through the
    // displayed or displayFailed callback.
    return true;
}

// --- QOpenAppAd ---

std::string QOpenAppAd::GetADUnitId() { return _isTest ? GetTestUnitId() : kAppOpenUnitId; }
std::string QOpenAppAd::GetTestUnitId() { return kTestAppOpenUnitId; }

void QOpenAppAd::Init(bool isTest, const std::string& platform) {
    QAdBase::Init(isTest, platform);
    _type = AdType::OPENAPP;
    _unitId = GetADUnitId();
    engine::Ref<QOpenAppAd> self(this);
    // These callbacks touch only the unit's own counter and the service, but they still go
    // through the main-thread queue: the service may call from any thread.
    sdk::AdListener listener;
    // This unit sends no game events from its callbacks; they just keep an ad loaded.
    listener.loaded = [self](const std::string&) {
        ExecuteOnMainThread([self] {
            if (self) self->_retryAttempt = 0;
        });
    };
    listener.loadFailed = [self](const std::string&, const std::string&) {
        ExecuteOnMainThread([self] {
            // Uses the same growing delay as the other full-screen units: 2 s, then 4 s, up to 64
            // s.
            if (self) self->RetryLoad();
        });
    };
    listener.hidden = [self](const std::string&) {
        ExecuteOnMainThread([self] {
            if (self) self->Load();
        });
    };
    listener.displayFailed = [self](const std::string&, const std::string&) {
        ExecuteOnMainThread([self] {
            if (self) self->Load();
        });
    };
    Service().SetListener(sdk::AdKind::AppOpen, std::move(listener));
    Load();
}

void QOpenAppAd::Load() { Service().Load(sdk::AdKind::AppOpen, _unitId); }

bool QOpenAppAd::Show(std::string& reason) {
    // The reason stays empty even when this returns false, so callers have to go by the result.
    reason.clear();
    if (!Service().IsReady(sdk::AdKind::AppOpen, _unitId)) return false;
    Service().Show(sdk::AdKind::AppOpen, _unitId);
    return true;
}

// --- QBannerAd ---

std::string QBannerAd::GetADUnitId() { return _isTest ? GetTestUnitId() : kBannerUnitId; }
std::string QBannerAd::GetTestUnitId() { return kTestBannerUnitId; }

void QBannerAd::Awake() {
    QAdBase::Awake();
    engine::Ref<QBannerAd> self(this);
    // The height is worked out when the property is read, not stored. The getter can outlive the
    // unit and then answers 0.
    GetEventComp().DefineProperty<ADProperty::BannerHeightChanged>([self] {
        return ADProperty::BannerHeightChanged::Create(self ? static_cast<int>(self->GetBannerHeightPx())
                                                            : 0);
    });
}

void QBannerAd::Init(bool isTest, const std::string& platform) {
    QAdBase::Init(isTest, platform);
    _type = AdType::BANNER;
    _unitId = GetADUnitId();
    // The banner is created before its listener is set and its first load is requested.
    Service().CreateBanner(_unitId, "#FFFFFF");
    engine::Ref<QBannerAd> self(this);
    sdk::AdListener listener;
    listener.loaded = [self](const std::string&) {
        ExecuteOnMainThread([self] {
            if (!self) return;
            self->QLog(self->_unitId + " HandleOnAdLoaded");
            self->SetDebugValue("HandleOnAdLoaded");
            // Show refuses until this state is reached.
            self->_state = AdState::READY;
        });
    };
    listener.loadFailed = [self](const std::string&, const std::string& message) {
        ExecuteOnMainThread([self, message] {
            if (!self) return;
            self->QLog(self->_unitId + " HandleOnAdFailedToLoad " + message);
            self->SetDebugValue("HandleOnAdFailedToLoad " + message);
            // Just marks the failure; CheckReload picks it up on a later tick, so the banner does
            // not use RetryLoad.
            self->_state = AdState::LOADFAILED;
        });
    };
    Service().SetListener(sdk::AdKind::Banner, std::move(listener));
    LoadBanner();
    // A second Init loads the banner again but must not start a second timer, so the flag is
    // tested after LoadBanner.
    if (_checkScheduled) return;
    _checkScheduled = true;
    QTimerManager::ScheduleTimedCallback(Owner(), 1.0f, [self] {
        // The callback's result says whether it is finished: true once the unit is gone, false to
        // be called again a second later.
        if (!self) return true;
        self->CheckReload();
        return false;
    });
}

void QBannerAd::LoadBanner() {
    // State and time are set before the request goes out, so that a quick answer is not
    // overwritten with LOADING.
    _state = AdState::LOADING;
    _lastRequestTime = GameTimeNow();
    // Automatic refresh stays off until Show turns it on.
    Service().SetBannerAutoRefresh(_unitId, false);
    Service().Load(sdk::AdKind::Banner, _unitId);
}

void QBannerAd::CheckReload() {
    // The wait runs from the request, not from the failure: a load asked for at 40 s that fails at
    // 43 s is repeated at the first check after 55 s. A load still waiting for its answer is left
    // alone, and being offline just puts the retry off to a later check.
    if (NetWorkAvaiable() && _state == AdState::LOADFAILED &&
        GameTimeNow() - _lastRequestTime > AdConst::RETRY_INTERVAL)
        LoadBanner();
}

bool QBannerAd::Show(std::string& reason) {
    if (_state != AdState::READY) {
        // The reason is the number of the load state: "2" while loading, "3" after a failed load.
        reason = std::to_string(static_cast<int>(_state));
        return false;
    }
    reason.clear();
    // Showing a visible banner again counts as success, without another service call or height
    // notice.
    if (_showing) return true;
    _showing = true;
    Service().ShowBanner(_unitId);
    Service().SetBannerAutoRefresh(_unitId, true);
    GetEventComp().NotifyProperty<ADProperty::BannerHeightChanged>();
    return true;
}

void QBannerAd::Hide() {
    // The load state is left as it is, so a READY banner can be shown again without a new load.
    // Hiding a hidden banner repeats the calls and the notice.
    _showing = false;
    Service().HideBanner(_unitId);
    Service().SetBannerAutoRefresh(_unitId, false);
    GetEventComp().NotifyProperty<ADProperty::BannerHeightChanged>();
}

float QBannerAd::GetBannerHeightPx() {
    const float height = Service().AdaptiveBannerHeightPx();
    // A height under 170 is raised to 170 and the real one goes to the debug panel: 150 sends
    // "150.000000" and returns 170. The property getter calls this too, so a mere read can send
    // that event.
    if (height >= kMinHeightPx) return height;
    GetEventComp().Send(GameEvents::DebugSetValue::Create("MaxBanner", std::to_string(height)));
    return kMinHeightPx;
}

POMVALE_COMPONENT(QInterstitialAd, "QInterstitialAd", QComponentBase)
POMVALE_COMPONENT(QRewardVideoAd, "QRewardVideoAd", QComponentBase)
POMVALE_COMPONENT(QOpenAppAd, "QOpenAppAd", QComponentBase)
POMVALE_COMPONENT(QBannerAd, "QBannerAd", QComponentBase)
