/*
 * Carries ad requests from game events to the AdManager and the manager's results back to the
 * requesters. A request passes the level, cap and time checks, then its callback is stored until a
 * close, failure or reward event answers it; a refused request is answered at once. Interstitials
 * and the app-open ad share one time stamp and so one cool-down, while reward videos keep their
 * own state. The open events mute the game and the close events restore it, so the two must stay
 * paired.
 */
#include "game/shop/ads/QAdLogic.h"

#include <algorithm>
#include <cstdlib>

#include "base/Log.h"
#include "base/Preferences.h"
#include "base/Text.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AdEvents.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/TimeEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/core/timers/QTimerManager.h"
#include "game/gametools/QGameTools.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/platform/AdHelper.h"
#include "game/platform/AdManager.h"
#include "game/platform/QQualityHelper.h"
#include "game/playerdata/QGameSettings.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QAdData.h"
#include "game/shop/ads/QMainRewardVideoDialog.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/CommonUtilsLocalization.h"
#include "sdk/native/Native.h"

namespace {

// Null until the runtime exists and has its user data, so callers test it.
QUserData* Player() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime ? runtime->UserData().get() : nullptr;
}

// Without a player the level counts as 0, which keeps any gate above 0 closed.
int Level() {
    QUserData* player = Player();
    return player ? player->GetLevel() : 0;
}

std::shared_ptr<const QTableGameConfig::Entry> GameConfig() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime ? runtime->TableGameConfig() : nullptr;
}

std::int64_t DeviceNow() { return QNewTimeUtils::GetLocalNowTime(); }

float GameTimeNow() {
    return engine::World::HasCurrent()
               ? static_cast<float>(engine::World::Current().GetTime().TimeSinceStart())
               : 0.0f;
}

// The slots for which OnRewardVideoClosed may settle the reward itself when no reward event has
// come. Case does not matter in the comparison.
bool IsAutoRewardSlot(const std::string& slot) {
    return base::EqualsIgnoreCase(slot, QAdLogic::REWARD_VIDEO_SLOT_STEP) ||
           base::EqualsIgnoreCase(slot, QAdLogic::REWARD_VIDEO_SLOT_TIME) ||
           base::EqualsIgnoreCase(slot, QAdLogic::REWARD_VIDEO_SLOT_LEVEL_CHEST);
}

}  // namespace

void QAdLogic::registerEvents() {
    QGameEventComponent& events = GetEventComp();
    // Listeners that need this object capture the Ref and test it before use, so an event or
    // delayed call that comes after the object is gone does nothing.
    engine::Ref<QAdLogic> self(this);
    events.Listen<GameEvents::ShowHomeDone>([self](GameEvents::ShowHomeDone*) {
        if (!self || !self->IsUnlock()) return;
        // Runs on each return to the home screen, not just the first. InitAD then repeats SetUp,
        // which picks up ad kinds the player has unlocked in the meantime.
        BehaviourExt::Delay(self.Get(), 1.0f, [self] {
            if (self) self->InitAD();
        });
    });
    events.Listen<GameEvents::ShowBannerAd>([self](GameEvents::ShowBannerAd* event) {
        if (self && event) self->RequestBanner(event->callback);
    });
    events.Listen<GameEvents::HideBannerAd>([](GameEvents::HideBannerAd*) {
        if (AdManager* manager = AdManager::Existing()) manager->HideBannerAd();
    });
    events.Listen<GameEvents::ShowInterstitialAd>([self](GameEvents::ShowInterstitialAd* event) {
        if (self && event) self->RequestInterstitial(event->slot, event->onFinish);
    });
    events.Listen<GameEvents::ShowRewardVideoAd>([self](GameEvents::ShowRewardVideoAd* event) {
        if (self && event)
            self->RequestRewardVideo(event->slot, event->showCheckDialog, event->showFailedTip,
                                     event->onFinish);
    });
    events.Listen<GameEvents::IsRewardVideoButtonVisible>(
        [self](GameEvents::IsRewardVideoButtonVisible* event) {
            if (self && event && event->callback) event->callback(self->IsButtonVisible(event->slot));
        });
    events.Listen<GameEvents::OpenInterstitialAdSuccess>([self](GameEvents::OpenInterstitialAdSuccess*) {
        if (self) self->OnInterstitialShown();
    });
    events.Listen<GameEvents::CloseInterstitialAd>([self](GameEvents::CloseInterstitialAd*) {
        if (self) self->OnInterstitialClosed(true);
    });
    events.Listen<GameEvents::OpenInterstitialAdFailed>([self](GameEvents::OpenInterstitialAdFailed*) {
        if (self) self->OnInterstitialClosed(false);
    });
    events.Listen<GameEvents::OpenRewardVideoAdSuccess>([self](GameEvents::OpenRewardVideoAdSuccess*) {
        if (self) self->OnRewardVideoShown();
    });
    events.Listen<GameEvents::UserEarnedReward>([self](GameEvents::UserEarnedReward*) {
        if (self) self->OnUserEarnedReward();
    });
    events.Listen<GameEvents::CloseRewardVideoAd>([self](GameEvents::CloseRewardVideoAd*) {
        if (self) self->OnRewardVideoClosed();
    });
    events.Listen<GameEvents::OpenRewardVideoAdFailed>([self](GameEvents::OpenRewardVideoAdFailed*) {
        if (self) self->OnRewardVideoFailed();
    });
    events.Listen<GameEvents::ClickAd>([self](GameEvents::ClickAd*) {
        if (self)
            self->GetEventComp().Send(GameEvents::LeaveApplication::Create(LeaveApplicationReason::ClickAd));
    });
    events.Listen<GameEvents::NormalDayRefresh>([self](GameEvents::NormalDayRefresh*) {
        if (!self || !self->IsUnlock()) return;
        // The record is cleared before the buttons are refreshed, because their visibility is
        // worked out from the watch counts in it.
        if (QUserData* player = Player()) player->adData().Clear();
        self->NotifyButtonVisible();
    });
    events.Listen<GameEvents::GameToHome>([self](GameEvents::GameToHome*) {
        if (self) self->NotifyButtonVisible();
    });
    events.Listen<GameEvents::UserDataLoaded>([self](GameEvents::UserDataLoaded*) {
        if (self) self->NotifyButtonVisible();
    });
    events.Listen<GameEvents::LeaveApplication>([self](GameEvents::LeaveApplication* event) {
        if (self && event) self->_leaveAppReason = event->reason;
    });
    events.Listen<GameEvents::TryPopDialog>([self](GameEvents::TryPopDialog* event) {
        if (self) self->OnTryPopDialog(event);
    });
    events.Listen<GameEvents::ResetAdState>([](GameEvents::ResetAdState*) {
        if (AdManager* manager = AdManager::Existing()) manager->ResetAdState();
    });
    // Drives UpdateHandle, which frees a video request that has been marked as playing for too
    // long. The callback answers true only when this object is gone.
    QTimerManager::ScheduleTimedCallback(Owner(), 1.0f, [self] {
        if (!self) return true;
        self->UpdateHandle();
        return false;
    });
    _pauseCallbackId = engine::Application::OnPause([self](bool paused) {
        if (self) self->OnApplicationPause(paused);
    });
}

bool QAdLogic::IsUnlock() const { return Level() >= QGameTools::MinAdLevel(); }

std::string QAdLogic::Offline(std::string reason) {
    // Marks a failure that happened without a connection: "100" is reported as "100_4".
    if (!sdk::NativeService::Get().IsInternetReachable()) reason += "_4";
    return reason;
}

// --- Initialisation and the home buttons ---

void QAdLogic::SetUp() {
    AdManager* manager = AdManager::Instance();
    if (!manager) return;
    manager->InitRewardVideo();
    // Reward videos are set up above even for players who removed ads, since those are watched by
    // choice for a reward. Only the banner and the interstitial depend on the purchase, and each
    // also on its own unlock.
    if (!QGameTools::IsRemoveAd()) {
        if (QGameTools::IsBannerAdUnlock()) manager->InitBannerAd();
        if (QGameTools::IsInterAdUnlock()) manager->InitInterstitialAd();
    }
    NotifyButtonVisible();
}

void QAdLogic::InitAD() {
    if (_adInited) {
        SetUp();
        return;
    }
    // Set before the manager starts, so a second call while Init is still running goes to SetUp
    // and does not start Init again.
    _adInited = true;
    AdManager* manager = AdManager::Instance();
    if (!manager) return;
    engine::Ref<QAdLogic> self(this);
    manager->Init([self] {
        if (self) self->SetUp();
    });
}

void QAdLogic::NotifyButtonVisible() {
    QMenuButtonManager& buttons = QMenuButtonManager::Instance();
    buttons.SetVisible(QMenuButtonManager::MenuButtonId::RewardVedio_Gem,
                       IsButtonVisible(REWARD_VIDEO_SLOT_GEM));
    buttons.SetVisible(QMenuButtonManager::MenuButtonId::RewardVideo_Energy,
                       IsButtonVisible(REWARD_VIDEO_SLOT_ENERGY));
}

// More than a query: a true answer can add the slot to the show cache and so change later answers.
// An unknown slot is hidden. With a MaxTimes of 3 the button is eligible after two videos and
// hidden after the third; a MaxTimes of 0 or less means no cap.
bool QAdLogic::IsButtonVisible(const std::string& slot) {
    auto row = QTableManager::Instance().GetAdsVideoByID(slot);
    if (!row) return false;
    QUserData* player = Player();
    const int watched = player ? player->adData().GetWatchTimes(slot) : 0;
    const bool eligible =
        _adInited && Level() >= row->UnlockLevel() && (row->MaxTimes() <= 0 || watched < row->MaxTimes());
    // A button once shown stays while eligible, even while no video is loaded.
    const bool cached = std::find(_rewardVideoBtnShowCache.begin(), _rewardVideoBtnShowCache.end(), slot) !=
                        _rewardVideoBtnShowCache.end();
    if (cached) return eligible;
    // The first showing waits for a loaded video. The slot stays cached even when its cap hides
    // the button, so once the counts are cleared the button returns without that wait.
    if (!eligible || !AdManager::IsRewardVideoReady()) return false;
    _rewardVideoBtnShowCache.push_back(slot);
    return true;
}

// --- Muting and game time while an ad covers the screen ---

void QAdLogic::SetTimeScale(float scale) {
    // Does nothing unless pausing during ads is switched on, so callers need not check the setting
    // themselves.
    if (QQualityHelper::pauseGameWhenAd && engine::World::HasCurrent())
        engine::World::Current().GetTime().SetTimeScale(scale);
}

void QAdLogic::MuteForAd() {
    if (QGameSettings* settings = QGameSettings::Existing()) {
        // The player's settings must be saved before they are switched off, as RestoreAfterAd
        // writes these two values back. A second call without a restore in between would save the
        // muted state and lose the player's choice.
        _hasMusic = settings->musicEnabled();
        _hasSound = settings->soundEnabled();
        settings->SetMusicEnabled(false);
        settings->SetSoundEnabled(false);
    }
    SetTimeScale(0.0f);
}

void QAdLogic::RestoreAfterAd() {
    if (QGameSettings* settings = QGameSettings::Existing()) {
        settings->SetMusicEnabled(_hasMusic);
        settings->SetSoundEnabled(_hasSound);
    }
    SetTimeScale(1.0f);
}

// --- Interstitials ---

int QAdLogic::AdCooldown(std::int64_t begin, std::int64_t end) {
    const std::int64_t shown = end - begin;
    // Covers the time before the first interstitial, when both stamps are 0, and an end that is
    // not after the begin, as after a change of the device clock.
    if (begin < 1 || end < 1 || shown < 1) return kDefaultAdCd;
    // In single precision, as the pacing was tuned.
    const float scaled = static_cast<float>(shown) * 0.125f * static_cast<float>(kDefaultAdCd);
    // The cool-down grows with the time on screen, by 8.75 seconds for each second. An ad of 8
    // seconds or less gives 70, one of 16 seconds gives 16 * 0.125 * 70 = 140, and one of 30
    // seconds gives 262, which is cut to 180.
    return std::clamp(static_cast<int>(scaled), kDefaultAdCd, kMaxAdCd);
}

int QAdLogic::GetAdCd() {
    const int cd = AdCooldown(_beginInterTime, _endInterTime);
    // Each call also sends the value to the debug panel, so asking for the cool-down has a side
    // effect.
    GetEventComp().Send(GameEvents::DebugSetValue::Create("GetAdCd", std::to_string(cd)));
    return cd;
}

void QAdLogic::RequestInterstitial(const std::string& slot, Answer onFinish) {
    auto config = GameConfig();
    // The absolute difference keeps a device clock that was set back from blocking ads for long:
    // with the last ad at 1000 and the clock now at 400, the gap counts as 600 and passes. A
    // missing config sets no level limit.
    const bool refused = QGameTools::IsRemoveAd() ||
                         std::llabs(DeviceNow() - AdHelper::lastTimeShowInterAd) < GetAdCd() ||
                         Level() < (config ? config->ShowAdLevel() : 0);
    AdManager* manager = AdManager::Existing();
    if (refused) {
        // A refusal by these rules is answered without a BI_ShowAdFailed event; that event is kept
        // for ads that were tried and did not show.
        if (onFinish) onFinish(false);
        return;
    }
    std::string reason = "100";
    if (manager && manager->ShowInterstitialAd(reason)) {
        _showingInterAd = true;
        ++_adPlayCount;
        GetEventComp().Send(
            GameEvents::DebugSetValue::Create("Inter_Ad_Play_Count", std::to_string(_adPlayCount)));
        // The cool-down runs from this moment and not from the close, so the time the ad spends on
        // screen already counts towards it.
        AdHelper::lastTimeShowInterAd = DeviceNow();
        GetEventComp().Send(GameEvents::BI_ShowInterstitialAd::Create(slot));
        if (QUserData* player = Player()) player->adData().PlayAd(AdType::INTERSTITIAL);
        // Kept until OnInterstitialClosed answers it, with true after a close and false after a
        // failed opening.
        if (onFinish) _interstitialAdCallback = std::move(onFinish);
        return;
    }
    GetEventComp().Send(GameEvents::BI_ShowAdFailed::Create("Inter", Offline(reason)));
    if (onFinish) onFinish(false);
}

void QAdLogic::OnInterstitialShown() {
    MuteForAd();
    // Taken when the ad really opens, so loading time does not lengthen the cool-down worked out
    // from it.
    _beginInterTime = DeviceNow();
}

void QAdLogic::OnInterstitialClosed(bool shown) {
    RestoreAfterAd();
    _showingInterAd = false;
    // The callback is moved out and the member emptied before the call. If the answer requests
    // another interstitial, the new callback is stored in a free member and is not wiped
    // afterwards.
    Answer answer = std::move(_interstitialAdCallback);
    _interstitialAdCallback = nullptr;
    if (!shown && answer) QLog("interstitialAdCallback false");
    if (answer) answer(shown);
    _endInterTime = DeviceNow();
}

void QAdLogic::ShowReturnGameInterstitial() {
    // A full-screen ad can itself pause and resume the app, and closing it must not bring up
    // another ad.
    if (_showingInterAd || _isRVShowing) return;
    AdManager* manager = AdManager::Existing();
    // ShowOpenAppAd is reached only once the cool-down has passed. A success renews the shared
    // stamp, so an app-open ad also holds back the next interstitial, and the other way round.
    if (std::llabs(DeviceNow() - AdHelper::lastTimeShowInterAd) >= GetAdCd() && manager &&
        manager->ShowOpenAppAd())
        AdHelper::lastTimeShowInterAd = DeviceNow();
}

void QAdLogic::OnApplicationPause(bool paused) {
    if (paused) {
        _lastPauseTime = DeviceNow();
        return;
    }
    ShowReturnGameInterstitial();
}

// --- Reward videos ---

void QAdLogic::RequestRewardVideo(const std::string& slot, bool showCheckDialog, bool showFailedTip,
                                  Answer onFinish) {
    // Each way out of this method either answers onFinish with false or hands it on to
    // ShowRewardVideoNow, directly or through the confirmation dialog.
    auto answer = [&onFinish](bool value) {
        if (onFinish) onFinish(value);
    };
    if (_isPlayingRv) return answer(false);
    auto row = QTableManager::Instance().GetAdsVideoByID(slot);
    // Times are whole seconds and a difference of 1 is still refused: after a request at 100, one
    // at 101 fails and one at 102 passes.
    if (std::llabs(DeviceNow() - _lastTimeShowRv) <= 1 || !row || Level() < row->UnlockLevel())
        return answer(false);
    // Stamped before the cap and the loaded video are checked, so a request that fails below also
    // holds off the next one.
    _lastTimeShowRv = DeviceNow();
    const bool ready = AdManager::IsRewardVideoReady();
    QUserData* player = Player();
    const int watched = player ? player->adData().GetWatchTimes(slot) : 0;
    const bool capOk = row->MaxTimes() <= 0 || watched < row->MaxTimes();
    if (!capOk || !ready) {
        if (showFailedTip) CommonUtils::Prompt("TID_UI_NO_VIDEO");
        answer(false);
        // Only a missing video is reported as a failed ad. A reached cap is an expected refusal,
        // though the player sees the same prompt for both.
        if (capOk) GetEventComp().Send(GameEvents::BI_ShowAdFailed::Create("RV", "1"));
        return;
    }
    if (!showCheckDialog) return ShowRewardVideoNow(slot, showFailedTip, std::move(onFinish));
    QMainRewardVideoDialog* dialog = nullptr;
    if (QUIManager* manager = QUIManager::Existing()) {
        // PushDialog may throw; catching it here leaves dialog null, so the requester still gets
        // its false.
        try {
            dialog = dynamic_cast<QMainRewardVideoDialog*>(
                manager->PushDialog("otherui", "Main_Reward_Video_Dialog"));
        } catch (const std::exception& error) {
            base::Log::Error(std::string("the video's confirmation cannot be shown: ") + error.what());
        }
    }
    if (!dialog) return answer(false);
    engine::Ref<QAdLogic> self(this);
    // The callback outlives this call, so it holds its own copies of the slot and onFinish.
    // Declining answers false, and so does agreeing when this object is already gone.
    dialog->Init(slot, [self, slot, showFailedTip, onFinish](bool watch) {
        if (watch && self) {
            self->ShowRewardVideoNow(slot, showFailedTip, onFinish);
        } else if (onFinish) {
            onFinish(false);
        }
    });
}

// On success nothing is answered yet: the callback waits for the reward, close or failure event.
// On failure it is answered here, and the report is sent after it.
void QAdLogic::ShowRewardVideoNow(const std::string& slot, bool showFailedTip, Answer onFinish) {
    AdManager* manager = AdManager::Existing();
    std::string reason = "100";
    if (manager && manager->ShowRewardVideoAd(reason)) {
        _rewardVideoCallback = std::move(onFinish);
        _hasReward = false;
        _rvSlot = slot;
        // Two clocks are started for one video. This one, the system uptime, decides in
        // OnRewardVideoClosed whether the video ran long enough; _startRVTime, in game time, is
        // used by UpdateHandle.
        _beginRVTime = QNewTimeUtils::GetSystemUpTime();
        _isPlayingRv = true;
        // Unlike _isPlayingRv, this flag is not released by UpdateHandle. It holds until the video
        // closes or fails and keeps the app-open ad away for that long.
        _isRVShowing = true;
        _startRVTime = GameTimeNow();
        return;
    }
    if (showFailedTip) CommonUtils::Prompt("TID_UI_NO_VIDEO");
    if (onFinish) onFinish(false);
    GetEventComp().Send(GameEvents::BI_ShowAdFailed::Create("RV", Offline(reason)));
}

void QAdLogic::OnRewardVideoShown() { MuteForAd(); }

void QAdLogic::AnswerRewardVideo(bool rewarded) {
    // Taking the callback out makes sure that a video is answered at most once. When the reward
    // event comes first, the later close finds no callback and neither pays again nor adds to the
    // daily task.
    Answer answer = std::move(_rewardVideoCallback);
    _rewardVideoCallback = nullptr;
    if (!answer) return;
    _hasReward = rewarded;
    answer(rewarded);
    _hasReward = false;
    if (!rewarded) return;
    NotifyButtonVisible();
    GetEventComp().Send(GameEvents::AddTaskProcess::Create(DailyTaskType::reward_video, 1));
}

void QAdLogic::OnUserEarnedReward() {
    // The report and the ad record come before the answer and do not depend on a waiting callback,
    // so an earned reward is recorded even when nobody is left to answer.
    if (!_rvSlot.empty()) GetEventComp().Send(GameEvents::BI_ShowRewardAd::Create(_rvSlot));
    if (QUserData* player = Player()) player->adData().PlayAd(AdType::REWARDVIDEO);
    AnswerRewardVideo(true);
}

void QAdLogic::OnRewardVideoClosed() {
    RestoreAfterAd();
    _isPlayingRv = false;
    _isRVShowing = false;
    // For other slots the callback stays stored, so a reward event that comes after the close can
    // still answer it.
    if (!_rewardVideoCallback || !IsAutoRewardSlot(_rvSlot)) return;
    // The service may report the reward after the close: a video that stayed long enough on
    // screen pays out a second later all the same.
    engine::Ref<QAdLogic> self(this);
    BehaviourExt::Delay(this, 1.0f, [self] {
        // If the reward event arrived during this second, the callback is gone and there is
        // nothing left to do.
        if (!self || !self->_rewardVideoCallback) return;
        // The uptime is read now, so the extra second counts: a video closed 30 seconds after its
        // start is measured at about 31 and pays out, while one closed after 20 is answered false.
        self->AnswerRewardVideo(QNewTimeUtils::GetSystemUpTime() - self->_beginRVTime >
                                kRewardWithoutCallbackSeconds);
    });
}

void QAdLogic::OnRewardVideoFailed() {
    _isPlayingRv = false;
    _isRVShowing = false;
    // Sound is left alone here, because MuteForAd runs only when a video has opened.
    SetTimeScale(1.0f);
    QLog("OpenRewardVideoAdFailed");
    if (_rewardVideoCallback) QLog("rewardVideoCallback false");
    AnswerRewardVideo(false);
}

void QAdLogic::UpdateHandle() {
    // Lets the player ask again when no close or failure event comes. With a start at 100, the
    // flag falls at the first check past 110. The stored callback is not touched.
    if (_isPlayingRv && GameTimeNow() - _startRVTime > 10.0f) _isPlayingRv = false;
}

// --- Banner ---

void QAdLogic::RequestBanner(std::function<void(bool)> callback) {
    bool shown = false;
    // With ads removed or the banner still locked, the answer is false and no failure is reported,
    // since nothing was tried.
    if (!QGameTools::IsRemoveAd() && QGameTools::IsBannerAdUnlock()) {
        std::string reason = "100";
        AdManager* manager = AdManager::Existing();
        shown = manager && manager->ShowBannerAd(reason);
        if (!shown) GetEventComp().Send(GameEvents::BI_ShowAdFailed::Create("Banner", Offline(reason)));
    }
    if (callback) callback(shown);
}

// --- The remove-ads offer ---

void QAdLogic::OnTryPopDialog(GameEvents::TryPopDialog* event) {
    // Other pop-up kinds are left unanswered here. For remove_ad, the trigger is called on every
    // path below.
    if (!event || event->eventType != PopEvent::remove_ad) return;
    auto trigger = event->trigger;
    auto config = GameConfig();
    base::Preferences& preferences = base::Preferences::Shared();
    const int popTimes = preferences.GetInt(kRemoveAdPopTimesKey, 0);
    const std::int64_t serverNow = QNewTimeUtils::GetServerTime();
    const std::int64_t lastOffer = preferences.GetInt(kRemoveAdCdKey, 0);
    // The offer is meant for players who have just seen an ad: an interstitial or app-open ad must
    // have started at most 30 seconds ago by the device clock. The pause between offers is
    // measured in server time. With two offers counted a third may still come, and after it
    // popTimes is 3 and no more follow.
    const bool offer = config && !QGameTools::IsRemoveAd() && Level() >= QGameTools::GetInterShowAdLevel() &&
                       Level() >= config->PopRemoveAd() &&
                       DeviceNow() - AdHelper::lastTimeShowInterAd <= 30 && popTimes < 3 &&
                       serverNow - lastOffer > config->RemoveAdsGuideCd();
    QGameDialogBase* dialog = nullptr;
    if (offer) {
        if (QUIManager* manager = QUIManager::Existing()) {
            try {
                dialog = manager->PushDialog("otherui", "Main_Remove_Ad_Dialog");
            } catch (const std::exception& error) {
                base::Log::Error(std::string("the remove-ads offer cannot be shown: ") + error.what());
            }
        }
    }
    // Only a dialog that was really pushed uses up one of the three offers and starts the pause; a
    // failed push changes neither.
    if (dialog) {
        preferences.SetInt(kRemoveAdCdKey, static_cast<int>(serverNow));
        preferences.SetInt(kRemoveAdPopTimesKey, popTimes + 1);
    }
    // Called even without a dialog, with an empty Ref, so the sender of the event learns that
    // nothing will be shown.
    if (trigger) trigger(engine::Ref<QGameDialogBase>(dialog));
}

POMVALE_COMPONENT(QAdLogic, "QAdLogic", QLogicBase)
