#pragma once

// Events of the ad units and of features that ask for ads.

#include "game/config/tables/QTableAdsVideo.h"
#include "game/core/events/QGameEventBase.h"
#include "game/core/types/AdType.h"
#include "game/core/types/RequestIdfaType.h"

#include <functional>
#include <memory>
#include <string>

namespace GameEvents {

// Show the banner ad; callback gets whether it shows.
struct ShowBannerAd : QGameEventBase<ShowBannerAd> {
    std::function<void(bool)> callback;

    static EventPtr<ShowBannerAd> Create(std::function<void(bool)> callback) {
        auto event = QGameEventBase::Create();
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

// Hide the banner ad.
struct HideBannerAd : QGameEventBase<HideBannerAd> {};

// Asks for an interstitial at an ad slot; onFinish(false) at once when none may show, else when it closes.
struct ShowInterstitialAd : QGameEventBase<ShowInterstitialAd> {
    std::string slot;
    std::function<void(bool)> onFinish;

    static EventPtr<ShowInterstitialAd> Create(std::string slot, std::function<void(bool)> onFinish) {
        auto event = QGameEventBase::Create();
        event->slot = std::move(slot);
        event->onFinish = std::move(onFinish);
        return event;
    }
    using QGameEventBase::Create;
};

// Asks for a reward video at an ad slot; onFinish gets whether it paid out.
struct ShowRewardVideoAd : QGameEventBase<ShowRewardVideoAd> {
    std::string slot;
    bool showCheckDialog{};
    bool showFailedTip{};
    std::function<void(bool)> onFinish;

    static EventPtr<ShowRewardVideoAd> Create(std::string slot, bool showCheckDialog, bool showFailedTip,
                                              std::function<void(bool)> onFinish) {
        auto event = QGameEventBase::Create();
        event->slot = std::move(slot);
        event->showCheckDialog = showCheckDialog;
        event->showFailedTip = showFailedTip;
        event->onFinish = std::move(onFinish);
        return event;
    }
    using QGameEventBase::Create;
};

// Asks whether the reward-video button of a slot shows.
struct IsRewardVideoButtonVisible : QGameEventBase<IsRewardVideoButtonVisible> {
    std::function<void(bool)> callback;
    std::string slot;

    static EventPtr<IsRewardVideoButtonVisible> Create(std::function<void(bool)> callback, std::string slot) {
        auto event = QGameEventBase::Create();
        event->callback = std::move(callback);
        event->slot = std::move(slot);
        return event;
    }
    using QGameEventBase::Create;
};

// A level is starting.
struct ResetAdState : QGameEventBase<ResetAdState> {};

// The interstitial started showing.
struct OpenInterstitialAdSuccess : QGameEventBase<OpenInterstitialAdSuccess> {};

// The interstitial failed to show.
struct OpenInterstitialAdFailed : QGameEventBase<OpenInterstitialAdFailed> {};

// The interstitial closed.
struct CloseInterstitialAd : QGameEventBase<CloseInterstitialAd> {};

// The player clicked the interstitial.
struct ClickAd : QGameEventBase<ClickAd> {};

// A reward video finished loading.
struct RewardVideoLoaded : QGameEventBase<RewardVideoLoaded> {};

// The reward video started showing.
struct OpenRewardVideoAdSuccess : QGameEventBase<OpenRewardVideoAdSuccess> {};

// The reward video failed to show.
struct OpenRewardVideoAdFailed : QGameEventBase<OpenRewardVideoAdFailed> {};

// The reward video closed.
struct CloseRewardVideoAd : QGameEventBase<CloseRewardVideoAd> {};

// The reward video granted its reward.
struct UserEarnedReward : QGameEventBase<UserEarnedReward> {
    ::AdType type{};

    static EventPtr<UserEarnedReward> Create(::AdType type) {
        auto event = QGameEventBase::Create();
        event->type = type;
        return event;
    }
    using QGameEventBase::Create;
};

// The reward-video watch count of a slot changed.
struct RvWatchTimesChanged : QGameEventBase<RvWatchTimesChanged> {};

// Ask for the advertising-tracking permission.
struct RequestIdfa : QGameEventBase<RequestIdfa> {
    std::function<void(bool)> callback;

    static EventPtr<RequestIdfa> Create(std::function<void(bool)> callback) {
        auto event = QGameEventBase::Create();
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

// Ask for the advertising-tracking permission before an ad of an "ads_video" row.
struct RvRequestIdfa : QGameEventBase<RvRequestIdfa> {
    ::RequestIdfaType type{};
    std::function<void(bool)> callback;
    std::shared_ptr<const QTableAdsVideo::Entry> entry;

    static EventPtr<RvRequestIdfa> Create(::RequestIdfaType type,
                                          std::shared_ptr<const QTableAdsVideo::Entry> entry,
                                          std::function<void(bool)> callback) {
        auto event = QGameEventBase::Create();
        event->type = type;
        event->entry = std::move(entry);
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

// Open the app's page of the system settings.
struct GotoAppSetting : QGameEventBase<GotoAppSetting> {
    std::function<void(bool)> callback;

    static EventPtr<GotoAppSetting> Create(std::function<void(bool)> callback) {
        auto event = QGameEventBase::Create();
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace GameEvents
