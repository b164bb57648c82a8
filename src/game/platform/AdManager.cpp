/*
 * Starts the ad service, creates the ad units as child objects and passes show requests on to
 * them. Work from service callbacks goes through one process-wide queue that Update empties each
 * frame, so it runs on the main thread. The Init methods for the units can be repeated, as each
 * skips what already exists. The show methods need their unit made first and otherwise report that
 * nothing was shown.
 */
#include "game/platform/AdManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/runtime/RuntimeSettings.h"
#include "game/platform/QPlatformUtils.h"
#include "game/platform/QQualityHelper.h"
#include "game/platform/ads/QAdUnits.h"
#include "game/ui/dialogs/QUICamera.h"
#include "sdk/ads/Ads.h"

namespace {

// The lock guards the list and is held only to add or take an action, not while one runs.
struct ActionQueue {
    std::mutex lock;
    std::deque<std::function<void()>> actions;
};

// Built on first use, which C++ makes safe across threads, so an action can be queued before any
// AdManager exists.
ActionQueue& Queue() {
    static ActionQueue queue;
    return queue;
}

}  // namespace

void AdManager::ExecuteOnMainThread(std::function<void()> action) {
    // An empty function is refused here because calling it in the drain would throw.
    if (!action) return;
    ActionQueue& queue = Queue();
    std::lock_guard guard(queue.lock);
    queue.actions.push_back(std::move(action));
}

void AdManager::DrainMainThreadQueue() {
    ActionQueue& queue = Queue();
    // One action at a time, outside the lock: an action that queues another neither blocks nor
    // waits for the next frame.
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard guard(queue.lock);
            // The only normal way out of the loop. An action that queues itself again would
            // therefore keep the current frame from finishing; repeated work needs another
            // trigger.
            if (queue.actions.empty()) return;
            action = std::move(queue.actions.front());
            queue.actions.pop_front();
        }
        // A standard exception costs only the action that threw it; the ones behind it still run.
        try {
            action();
        } catch (const std::exception& error) {
            base::Log::Error(std::string("ad action failed: ") + error.what());
        }
    }
}

void AdManager::Update() { DrainMainThreadQueue(); }

// The new object becomes a child of the manager's own object. Callers keep an engine::Ref to the
// component and test it before use.
template <typename T>
T& AdManager::CreateComponent(const std::string& name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetParent(&Owner(), false);
    return object.AddComponent<T>();
}

void AdManager::Init(std::function<void()> callback) {
    _platform = "android";
    sdk::Ads& ads = sdk::AdsService::Get();
    // The service may answer after this manager is gone. The queued action tests the reference
    // before using the manager, but applies the privacy setting and runs the callback either way.
    engine::Ref<AdManager> self(this);
    ads.Initialize(
        RuntimeSettings::AdServiceKey(), QPlatformUtils::Instance().GetUUID(),
        [self, callback = std::move(callback)] {
            // The service may report from any thread: everything it starts runs on the main thread.
            ExecuteOnMainThread([self, callback] {
                if (self) self->GetEventComp().Send(GameEvents::DebugSetValue::Create("MaxInit", "Success"));
                // Set before the callback runs, so whatever the callback starts finds the privacy
                // setting in place.
                sdk::AdsService::Get().SetPrivacy(true, false, false);
                if (callback) callback();
            });
        });
    // Runs right after the start request, without waiting for the service to report.
    QPlatformUtils::Instance().SetFBTrackingEnabled();
}

void AdManager::InitBannerAd() {
    if (_bannerAd) return;
    QBannerAd& banner = CreateComponent<QBannerAd>("QBannerAd");
    _bannerAd = engine::Ref<QBannerAd>(&banner);
    banner.Init(_isTest, "android");
}

void AdManager::InitInterstitialAd() {
    // Each unit has its own check, so a repeated call makes only the one that is missing.
    if (!_interstitialAd) {
        QInterstitialAd& unit = CreateComponent<QInterstitialAd>("QInterstitialAd");
        _interstitialAd = engine::Ref<QInterstitialAd>(&unit);
        unit.Init(_isTest, "android");
    }
    if (!_openAppAd) {
        QOpenAppAd& unit = CreateComponent<QOpenAppAd>("QOpenAppAd");
        _openAppAd = engine::Ref<QOpenAppAd>(&unit);
        unit.Init(_isTest, "android");
    }
}

void AdManager::InitRewardVideo() {
    if (_rewardVideoInited) return;
    std::vector<std::shared_ptr<const QTableAdConfig::Entry>> rows;
    for (const auto& row : QTableManager::Instance().GetAdConfig().entries()) {
        if (base::EqualsIgnoreCase(row->Platform(), "android") && row->AdType() == AdType::REWARDVIDEO &&
            row->Sdk() == AdSdk::Primary)
            rows.push_back(row);
    }
    // The stable sort keeps table order between rows with equal indexes, so the choice of units
    // below is repeatable.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->Index() < b->Index(); });
    // Leaves the flag unset, so a later call tries again once the table has matching rows.
    if (rows.empty()) return;
    _rewardVideoInited = true;
    // Makes no more units than there are rows and treats a negative setting as zero: a setting of
    // 3 with 2 rows gives 2 units, and -1 gives none. The flag is set even then, so raising the
    // setting later adds no units.
    const std::size_t count = std::min<std::size_t>(std::max(0, QQualityHelper::rvCacheCount), rows.size());
    for (std::size_t i = 0; i < count; ++i) {
        QRewardVideoAd& unit = CreateComponent<QRewardVideoAd>("QRewardVideoAd");
        _rewardVideoAds.emplace_back(&unit);
        unit.Init(_isTest, "android", rows[i]->Index());
    }
}

void AdManager::ResetAdState() {
    // Only the interstitial unit is reset; the other kinds keep their state.
    if (_interstitialAd) _interstitialAd->ResetState();
}

bool AdManager::ShowBannerAd(std::string& reason) {
    reason.clear();
    return _bannerAd ? _bannerAd->Show(reason) : false;
}

void AdManager::HideBannerAd() {
    if (_bannerAd) _bannerAd->Hide();
}

bool AdManager::IsBannerReady() const { return _bannerAd && _bannerAd->state() == AdState::READY; }

bool AdManager::ShowInterstitialAd(std::string& reason) {
    if (!_interstitialAd) {
        reason = "100";
        return false;
    }
    return _interstitialAd->Show(reason);
}

bool AdManager::ShowOpenAppAd() {
    if (!_openAppAd) return false;
    // The unit's reason is dropped, so callers learn only whether the ad was shown.
    std::string reason;
    return _openAppAd->Show(reason);
}

bool AdManager::ShowRewardVideoAd(std::string& reason) {
    if (_rewardVideoAds.empty()) {
        reason = "100";
        return false;
    }
    // The first loaded unit in index order is used, and its answer is final: if its Show fails,
    // later units are not tried.
    for (const auto& unit : _rewardVideoAds) {
        if (unit && unit->IsLoaded()) return unit->Show(reason);
    }
    reason = "400";
    return false;
}

std::string AdManager::DumpRvInfo() const {
    std::string info;
    for (std::size_t i = 0; i < _rewardVideoAds.size(); ++i) {
        const bool loaded = _rewardVideoAds[i] && _rewardVideoAds[i]->IsLoaded();
        // With two reward units, only the first loaded, and a loaded interstitial, the full text
        // is "ad0 loaded ,ad1 not loaded ,inter ad loaded ,".
        info += fmt::format("ad{0} {1} ,", i, loaded ? "loaded" : "not loaded");
    }
    const std::string inter =
        _interstitialAd ? (_interstitialAd->IsLoaded() ? "loaded" : "not loaded") : std::string("not loaded");
    info += fmt::format("inter ad {0} ,", inter);
    return info;
}

void AdManager::ShowAdDebugView() { sdk::AdsService::Get().ShowDebugger(); }

float AdManager::GetBannerHeight() {
    AdManager* manager = Existing();
    QBannerAd* banner = manager ? manager->_bannerAd.Get() : nullptr;
    if (!banner) return 0.0f;
    // The unit reports pixels while callers lay out in canvas units. Both values are also sent to
    // the debug panel on every call that finds a banner.
    const float pixels = banner->GetBannerHeightPx();
    const float canvas = CommonUtils::TransformPxHeightToCanvasHeight(pixels);
    manager->GetEventComp().Send(
        GameEvents::DebugSetValue::Create("RealBannerHeight", fmt::format("{:.2f}", canvas)));
    manager->GetEventComp().Send(
        GameEvents::DebugSetValue::Create("BannerHeightPx", fmt::format("{:.2f}", pixels)));
    return canvas;
}

bool AdManager::IsRewardVideoReady() {
    AdManager* manager = Existing();
    if (!manager) return false;
    return std::any_of(manager->_rewardVideoAds.begin(), manager->_rewardVideoAds.end(),
                       [](const auto& unit) { return unit && unit->IsLoaded(); });
}

POMVALE_COMPONENT(AdManager, "AdManager", QComponentBase)
