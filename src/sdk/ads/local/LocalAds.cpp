/*
 * Turns each load or show request into callbacks on the listener registered for that ad kind, run
 * from the answer queue and not inside the request. A load answered without a fault puts the kind
 * and unit into `ready_`, and showing takes that entry out again, so one load pays for one show.
 * The ad then goes to the presenter if there is one, whose two callbacks lead back to the
 * listener. The posted answers hold `this`, so the object has to outlive them.
 */
#include "sdk/ads/local/LocalAds.h"

#include "base/Log.h"
#include "sdk/service/AnswerQueue.h"
#include "sdk/service/ServiceSettings.h"

namespace sdk {

namespace {

constexpr std::string_view kService = "ads";

ServiceMode Mode() { return ServiceSettings::Mode(kService); }

}  // namespace

const AdListener* LocalAds::ListenerOf(AdKind kind) const {
    auto found = listeners_.find(kind);
    return found == listeners_.end() ? nullptr : &found->second;
}

void LocalAds::Initialize(const std::string&, const std::string& userId,
                          std::function<void()> onInitialized) {
    base::Log::Info("[ads] simulated service started for " + userId);
    // Fail and offline do not stop the start: they still report it, and their faults show up in
    // Load.
    if (Mode() == ServiceMode::Hang || !onInitialized) return;
    AnswerQueue::Post(std::move(onInitialized));
}

void LocalAds::SetPrivacy(bool consentGranted, bool, bool) { consent_ = consentGranted; }

void LocalAds::SetListener(AdKind kind, AdListener listener) { listeners_[kind] = std::move(listener); }

void LocalAds::Load(AdKind kind, const std::string& unitId) {
    // The fault is fixed at the call: switching it before the answer runs does not change that
    // answer.
    const ServiceMode mode = Mode();
    if (mode == ServiceMode::Hang) return;
    // The listener is looked up when the answer runs: a unit may register after asking.
    AnswerQueue::Post([this, kind, unitId, mode] {
        const AdListener* listener = ListenerOf(kind);
        if (mode == ServiceMode::None) {
            // Marked ready before the callback, so that a listener can call Show from inside
            // `loaded`.
            ready_.insert({kind, unitId});
            if (listener && listener->loaded) listener->loaded(unitId);
            return;
        }
        const std::string message = mode == ServiceMode::Offline ? "no network" : "no fill (simulated)";
        if (listener && listener->loadFailed) listener->loadFailed(unitId, message);
    });
}

bool LocalAds::IsReady(AdKind kind, const std::string& unitId) { return ready_.count({kind, unitId}) > 0; }

void LocalAds::Show(AdKind kind, const std::string& unitId) {
    // Erasing both tests for the ad and uses it up: a second Show without a new load reports "not
    // ready".
    if (!ready_.erase({kind, unitId})) {
        AnswerQueue::Post([this, kind, unitId] {
            const AdListener* listener = ListenerOf(kind);
            if (listener && listener->displayFailed) listener->displayFailed(unitId, "not ready");
        });
        return;
    }
    ++shown_[kind];
    base::Log::Info(std::string("[ads] simulated ad shown") + (options_.present ? " on its page" : ""));
    // The reward comes before `hidden`, and only for a rewarded ad watched to its end; one left
    // early reports `hidden` alone.
    auto finish = [this, kind, unitId](bool watched) {
        AnswerQueue::Post([this, kind, unitId, watched] {
            const AdListener* listener = ListenerOf(kind);
            if (!listener) return;
            if (watched && kind == AdKind::Rewarded && listener->rewarded) listener->rewarded(unitId);
            if (listener->hidden) listener->hidden(unitId);
        });
    };
    auto displayed = [this, kind, unitId] {
        AnswerQueue::Post([this, kind, unitId] {
            const AdListener* listener = ListenerOf(kind);
            if (listener && listener->displayed) listener->displayed(unitId);
        });
    };
    AnswerQueue::Post([this, kind, unitId, displayed, finish] {
        if (options_.present) {
            options_.present(kind, unitId, displayed, finish);
            return;
        }
        // Both calls post an answer of their own, `displayed` ahead of the reward and `hidden`.
        displayed();
        finish(true);
    });
}

void LocalAds::CreateBanner(const std::string& unitId, const std::string&) {
    base::Log::Info("[ads] simulated banner " + unitId);
}

void LocalAds::ShowBanner(const std::string&) { bannerShown_ = true; }

void LocalAds::HideBanner(const std::string&) { bannerShown_ = false; }

void LocalAds::SetBannerAutoRefresh(const std::string&, bool) {}

void LocalAds::ShowDebugger() { base::Log::Info("[ads] the simulated service has no debugger screen"); }

int LocalAds::ShownCount(AdKind kind) const {
    auto found = shown_.find(kind);
    return found == shown_.end() ? 0 : found->second;
}

}  // namespace sdk
