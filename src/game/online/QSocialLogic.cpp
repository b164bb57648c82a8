/*
 * Runs social login for the game and refreshes the stored friends list. Events enter through
 * registerEvents: a restore request tries the platforms in order, a manual request logs in on one
 * platform, and a confirm event later applies or drops the fetched profile. Both login paths use
 * StartLogin, which covers the base login with the waiting overlay. A login restored on Facebook
 * or made by hand then sets the friends state to START, and a one-second timer begun in Start
 * moves that state on until DONE.
 */
#include "game/online/QSocialLogic.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/SocialProps.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/core/timers/LoopedCallback.h"
#include "game/core/timers/QTimerManager.h"
#include "game/online/QSocialManager.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/localization/CommonUtilsLocalization.h"
#include "game/ui/overlays/QMainThreadRunner.h"
#include "game/ui/overlays/QMainWaitingDialog.h"

namespace {

QUserData* Record() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime ? runtime->UserData().get() : nullptr;
}

std::string PlatformName(SocialPlatformType platform) { return std::string(base::EnumName(platform)); }

}  // namespace

void QSocialLogic::registerEvents() {
    QSocialLogicBase::registerEvents();
    engine::Ref<QSocialLogic> self(this);
    QGameEventComponent& events = GetEventComp();
    events.DefineProperty<SocialProps::Friends>([self] {
        auto list = std::make_shared<std::vector<QSocial::QGameFriendInfo>>();
        // Hands out a copy, so a reader cannot change the stored list; once the logic is gone the
        // answer is an empty list.
        if (self) *list = self->m_serializedFriends.friends();
        return SocialProps::Friends::Create(std::move(list));
    });
    events.Listen<GameEvents::SocialRetriveLogin>([self](GameEvents::SocialRetriveLogin* event) {
        if (!self || !event) return;
        // Copied out, so that the delayed code does not need the event to be still alive.
        auto callback = event->callback;
        BehaviourExt::Delay(self.Get(), kRetrieveDelay, [self, callback] {
            if (!self) return;
            self->TryRetriveAnySocial(
                [self, callback](SocialPlatformType platform) {
                    if (callback) callback(platform);
                    // Only a restored Facebook login begins a friends refresh here; an Apple one
                    // is just reported.
                    if (self && platform == SocialPlatformType::Facebook)
                        self->SetSocialState(SocialGameState::START, 0);
                },
                0);
        });
    });
    events.Listen<GameEvents::SocialManualLogin>([self](GameEvents::SocialManualLogin* event) {
        if (self && event) self->OnManualLogin(event->platform);
    });
    events.Listen<GameEvents::SocialConfirmLogIn>([self](GameEvents::SocialConfirmLogIn* event) {
        if (self && event) self->OnConfirmLogIn(event->confirmUse, event->success, event->platformType);
    });
    events.Listen<GameEvents::TryPopDialog>([](GameEvents::TryPopDialog* event) {
        if (!event || event->eventType != PopEvent::fb_bind_reward) return;
        QSocialManager* social = QSocialManager::Existing();
        QUserData* record = Record();
        // The reward itself is granted elsewhere; this only marks it as had.
        if (social && social->IsAnySoicalLoggedIn() && record && !record->isGotFacebookBoundReward())
            record->SetIsGotFacebookBoundReward(true);
        // Answered whether or not the flag was set, with an empty reference because no dialog was
        // opened here.
        if (event->trigger) event->trigger(engine::Ref<QGameDialogBase>());
    });
}

void QSocialLogic::Start() {
    QSocialLogicBase::Start();
    m_serializedFriends.load();
    // The reference guards against a second timer, which would make the timeouts run twice as
    // fast.
    if (!_updatePerSec) {
        engine::Ref<QSocialLogic> self(this);
        _updatePerSec =
            engine::Ref<LoopedCallback>(&QTimerManager::ScheduleTimedCallback(SceneObject(), 1.0f, [self] {
                if (self) self->TimeOutTick();
                return false;
            }));
    }
}

void QSocialLogic::StartLogin(SocialPlatformType platform, Answer callback, bool manually) {
    // The overlay stays up until the answer arrives. The base gives at most one answer, and its
    // watchdog gives one when the platform is silent, so show and hide pair up.
    QMainWaitingDialog::ShowWaiting();
    base::Log::Info("LoginProcedure >> FB, ShowWaiting()");
    QSocialLogicBase::StartLogin(
        platform,
        [callback](bool ok) {
            QMainWaitingDialog::HideWaiting();
            if (callback) callback(ok);
        },
        manually);
}

// --- Restoring a login at start -----------------------------------------------------------------

void QSocialLogic::TryRetriveAnySocial(std::function<void(SocialPlatformType)> callback, std::size_t index) {
    // Starts at index, skips unsupported platforms and tries the first one left. With Facebook
    // unsupported, a call with 0 tries Apple at index 1; if that fails, the next call has index 2,
    // which equals count, and reports None. Without a social manager every platform is skipped, so
    // the result is None too.
    QSocialManager* social = QSocialManager::Existing();
    const std::size_t count = std::size(platformTypes);
    while (index < count && !(social && social->IsPlatformSupport(platformTypes[index]))) ++index;
    if (index >= count) {
        if (callback) callback(SocialPlatformType::None);
        return;
    }
    const SocialPlatformType platform = platformTypes[index];
    engine::Ref<QSocialLogic> self(this);
    RetrivePlatformLogin(platform, [self, callback, index, platform](bool ok) {
        if (ok) {
            if (callback) callback(platform);
        } else if (self) {
            self->TryRetriveAnySocial(callback, index + 1);
        }
    });
}

void QSocialLogic::RetrivePlatformLogin(SocialPlatformType platform, Answer callback) {
    GetEventComp().Send(GameEvents::DebugLog::Create("start retrive login " + PlatformName(platform)));
    QSocialManager* social = QSocialManager::Existing();
    QSocial::ISocialPlatform* wrapper = social ? social->GetSocialPlatform(platform) : nullptr;
    const std::string slot = "social_" + PlatformName(platform);
    // Only an initialized platform with a saved profile id but no live session goes through a real
    // login; the other cases are answered at once. The callback is called without a check, so it
    // must not be empty.
    if (!wrapper) {
        callback(false);
    } else if (!wrapper->IsInitialized()) {
        GetEventComp().Send(GameEvents::DebugLog::Create("not inited"));
        base::Log::Info(fmt::format("[Social]: retrive platform {} : {}", slot, "sdk not initialized"));
        callback(false);
    } else if (wrapper->IsLoggedIn()) {
        GetEventComp().Send(GameEvents::DebugLog::Create("is loggedin"));
        base::Log::Info(fmt::format("[Social]: retrive platform {} : {}", slot, "has logged in!"));
        callback(true);
    } else if (IsOldUser(platform)) {
        GetEventComp().Send(GameEvents::DebugLog::Create("is old user"));
        GetEventComp().Send(GameEvents::DebugSetValue::Create(slot, "old user. relogin!"));
        StartLogin(platform, std::move(callback), false);
    } else {
        GetEventComp().Send(GameEvents::DebugSetValue::Create(slot, "not a social user"));
        callback(false);
    }
}

// --- Manual login and the end of its bind --------------------------------------------------------

void QSocialLogic::OnManualLogin(SocialPlatformType platform) {
    // One manual login at a time. The flag is set below before StartLogin and cleared in its
    // answer, so a repeated tap is ignored meanwhile.
    if (_isLoginning) {
        base::Log::Info("LoginProcedure >> GameEvents.SocialManualLogin, is logining");
        return;
    }
    QGameRuntime* runtime = QGameRuntime::Existing();
    QUserData* record = Record();
    if (!runtime || !runtime->HasLoggedIn() || !record || record->GetUserId().empty()) {
        CommonUtils::Prompt("TID_CODE_FB_NET_ERROR");
        return;
    }
    QSocialManager* social = QSocialManager::Instance();
    // Marks which platform is being bound. A failed login resets it to None below; after a success
    // it stays set until OnConfirmLogIn clears it.
    if (social) social->SetBindingPlatformType(platform);
    _isLoginning = true;
    base::Log::Info("LoginProcedure >> GameEvents.SocialManualLogin");
    engine::Ref<QSocialLogic> self(this);
    StartLogin(
        platform,
        [self, platform](bool ok) {
            if (!self) return;
            base::Log::Info(fmt::format("LoginProcedure >> GameEvents.SocialManualLogin: isSuccess: {}", ok));
            if (ok) {
                self->GetEventComp().Send(GameEvents::SocialLoggedIn::Create(platform));
                // The store entry is deleted first, so this load only empties the list in memory
                // and friends from an earlier login do not linger. START then begins a refresh.
                self->m_serializedFriends.clearCache();
                self->m_serializedFriends.load();
                self->m_activeFriends.clearFetched();
                self->SetSocialState(SocialGameState::START, 0);
            } else {
                if (QSocialManager* current = QSocialManager::Existing())
                    current->SetBindingPlatformType(SocialPlatformType::None);
                CommonUtils::Prompt("TID_CODE_FB_NET_ERROR");
            }
            self->_isLoginning = false;
        },
        true);
}

// Ends the bind begun by a manual login. A failure only prompts; a confirmed success promotes the
// pending profile and marks the record; a declined one logs the platform out and discards the
// pending profile. The profile already in use changes only when the player confirms.
void QSocialLogic::OnConfirmLogIn(bool confirmUse, bool success, SocialPlatformType platform) {
    if (!success) {
        CommonUtils::Prompt("TID_CODE_FB_NET_ERROR");
    } else if (confirmUse) {
        ApplyUserInfo(platform);
        if (QUserData* record = Record()) {
            record->SetSocialBound(platform);
            if (!record->isGotFacebookBoundReward()) record->SetIsGotFacebookBoundReward(true);
        }
    } else {
        QSocialManager* social = QSocialManager::Existing();
        if (QSocial::ISocialPlatform* wrapper = social ? social->GetSocialPlatform(platform) : nullptr)
            wrapper->LogOut();
        socialInfosToConfirm[Index(platform)].reset();
    }
    // Done for each outcome, or the manager would keep a platform marked as being bound.
    if (QSocialManager* social = QSocialManager::Existing())
        social->SetBindingPlatformType(SocialPlatformType::None);
}

// --- The friends state machine -------------------------------------------------------------------

void QSocialLogic::SetSocialState(SocialGameState state, int timeout, const std::string&) {
    _state = state;
    // Counted in ticks of one second; a negative value parks the machine until the next call.
    _stateTimeOut = timeout;
    GetEventComp().Send(
        GameEvents::DebugSetValue::Create("social_login", std::string(base::EnumName(state))));
}

void QSocialLogic::TimeOutTick() {
    // A timeout of 0 or 1 acts on the next tick, 30 acts on the thirtieth, and a negative one
    // waits. From START, the first tick moves to FB_FRIENDS_SUCCESSED, the second asks for the
    // friends, and the third at the earliest reaches DONE.
    if (_stateTimeOut < 0) return;
    --_stateTimeOut;
    if (_stateTimeOut > 0) return;
    switch (_state) {
        case SocialGameState::START:
        case SocialGameState::FB_FRIENDS_FAILED:
            FetchFriendsFromFB();
            break;
        case SocialGameState::FB_FRIENDS_SUCCESSED:
        case SocialGameState::GAME_FREINDS_FAILED:
            FetchFriendsFromGame();
            break;
        case SocialGameState::GAME_FREINDS_SUCCESSED:
            SetSocialState(SocialGameState::DONE, -1);
            break;
        default:
            break;
    }
}

void QSocialLogic::FetchFriendsFromFB() { SetSocialState(SocialGameState::FB_FRIENDS_SUCCESSED, 0); }

void QSocialLogic::FetchFriendsFromGame() {
    // Set before the request: were the answer to come at once, setting it afterwards would
    // overwrite the result and, with -1, stop the machine.
    SetSocialState(SocialGameState::GAME_FREINDS_LOADING, -1);
    engine::Ref<QSocialLogic> self(this);
    SetFriendsInfoRelatedToUserData([self](bool ok, const std::string&) {
        if (!self) return;
        if (ok)
            self->SetSocialState(SocialGameState::GAME_FREINDS_SUCCESSED, 0);
        else
            self->SetSocialState(SocialGameState::GAME_FREINDS_FAILED, 30);
    });
}

void QSocialLogic::SetFriendsInfoRelatedToUserData(std::function<void(bool, std::string)> callback) {
    // Nothing fills the in-memory list from a platform: the stored list becomes its copy.
    m_activeFriends.fetch();
    engine::Ref<QSocialLogic> self(this);
    QMainThreadRunner::CallInMainThread([self, callback] {
        // The logic may be destroyed before the queued call runs; the callback is then dropped
        // too. copyFrom also writes the result to the store.
        if (!self) return;
        self->m_serializedFriends.copyFrom(self->m_activeFriends);
        if (callback) callback(true, "no actived friends");
    });
}

POMVALE_COMPONENT(QSocialLogic, "QSocialLogic", QSocialLogicBase)
