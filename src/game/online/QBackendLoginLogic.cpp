/*
 * Drives the start-up login through events, from the choice of social platform to the player
 * record being settled. The game starts on the local record first; the sign-in then waits for a
 * usable backend and uses either the social credential or the device id. Its result comes back as
 * BackendLoginFinished, which leads to a request for the stored record and to
 * BackendRequestUserDataDone. The account manager compares the two records, and UserProfileChosen
 * completes the login. The same listeners also start the bind, the recovery and the server-time
 * retry.
 */
#include "game/online/QBackendLoginLogic.h"

#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "engine/scene/ComponentClass.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/gametools/QGameTools.h"
#include "game/online/QBackendManager.h"
#include "game/online/QSocialManager.h"
#include "game/platform/QPlatformUtils.h"
#include "game/playerdata/QAccountManager.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/overlays/QMainThreadRunner.h"
#include "game/ui/overlays/QMainWaitingDialog.h"
#include "sdk/backend/Backend.h"
#include "sdk/backend/BackendUser.h"
#include "sdk/native/Native.h"

// Null when there is no runtime or it holds no record, so callers test the result each time.
QUserData* QBackendLoginLogic::Record() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime ? runtime->UserData().get() : nullptr;
}

// A missing native service counts as offline, which keeps the retry loops waiting instead of
// calling the backend.
bool QBackendLoginLogic::IsReachable() {
    return sdk::NativeService::IsInstalled() && sdk::NativeService::Get().IsInternetReachable();
}

// Picks the slot name reported with BI_Login; a platform other than the two named here counts as a
// plain game start.
const char* QBackendLoginLogic::GetSlotByPlatform(SocialPlatformType platform) {
    switch (platform) {
        case SocialPlatformType::Facebook:
            return SLOT_LOGIN_FACEBOOK;
        case SocialPlatformType::Apple:
            return SLOT_LOGIN_APPLE;
        default:
            return SLOT_START_GAME;
    }
}

void QBackendLoginLogic::registerEvents() {
    // The listeners capture this reference and test it, so an event that arrives after the
    // component is gone does nothing.
    engine::Ref<QBackendLoginLogic> self(this);
    QGameEventComponent& events = GetEventComp();
    events.Listen<GameEvents::StartLogin>([self](auto*) {
        if (self) self->OnStartLogin();
    });
    events.Listen<GameEvents::BackendLoginFinished>([self](GameEvents::BackendLoginFinished* event) {
        if (!self || !event) return;
        // A user that cannot say its id counts as none.
        std::string userId;
        if (event->success && event->backendUser) userId = event->backendUser->UserId();
        // A success without a usable id is passed on with an empty one, and OnBackendLoginFinished
        // handles that as a failure.
        self->OnBackendLoginFinished(event->success, userId, event->platformType);
    });
    events.Listen<GameEvents::BackendRequestUserDataDone>(
        [self](GameEvents::BackendRequestUserDataDone* event) {
            if (self && event)
                self->OnUserDataDone(event->success, event->json, event->uid, event->platformType);
        });
    events.Listen<GameEvents::UserProfileChosen>([self](GameEvents::UserProfileChosen* event) {
        if (self && event) self->OnUserProfileChosen(event->platformType);
    });
    events.Listen<GameEvents::GameToHome>([self](GameEvents::GameToHome* event) {
        // Only the first way home, at game start, begins the server-time retry; returning from a
        // level does not add another.
        if (self && event && event->reason == GameEvents::GameToHome::Reason::game_start)
            self->StartRoutine(self->RequestServerTime());
    });
    events.Listen<GameEvents::SocialLoggedIn>([self](GameEvents::SocialLoggedIn* event) {
        if (!self || !event) return;
        // Shown before the routine starts, since BindSocial may first wait for a recovery. The
        // ends of the bind hide it again.
        QMainWaitingDialog::ShowWaiting();
        self->StartRoutine(self->BindSocial(event->platform));
    });
    events.Listen<GameEvents::RecoveryBackendAuth>([self](auto*) {
        if (!self) return;
        // Set before the routine starts: its loop runs only while this is true, and BindSocial
        // reads it to know that it has to wait.
        self->_isRecoveringAuth = true;
        self->StartRoutine(self->RecoveryBackendAuth());
    });
}

// --- The start-up login -------------------------------------------------------------------------

void QBackendLoginLogic::OnStartLogin() {
    engine::Ref<QBackendLoginLogic> self(this);
    // The platform comes back through the callback, and nothing is loaded or started until it
    // does.
    GetEventComp().Send(GameEvents::SocialRetriveLogin::Create([self](SocialPlatformType platform) {
        if (self) self->OnSocialRetrieved(platform);
    }));
}

void QBackendLoginLogic::OnSocialRetrieved(SocialPlatformType platform) {
    // The local record must be loaded first, because CheckAndStartLogin reads it to see whether
    // the platform is bound.
    GetEventComp().Send(GameEvents::LoadLocalUserData::Create());
    // The game opens on the device record before anything goes to the network.
    GetEventComp().Send(GameEvents::GameStart::Create());
    StartRoutine(CheckAndStartLogin(platform));
}

engine::Routine QBackendLoginLogic::CheckAndStartLogin(SocialPlatformType platform) {
    // Without a usable backend no sign-in happens in this run.
    while (!QBackendManager::isBackendSafeUse) co_await engine::WaitSeconds(0.1);
    co_await engine::WaitSeconds(0.5);
    // Read after both waits, so a login that finished in the meantime ends this one.
    // OnBackendLoginFinished sets the flag.
    if (_isBackendLogin) co_return;
    QSocialManager* social = QSocialManager::Existing();
    QSocial::ISocialPlatform* wrapper = social ? social->GetSocialPlatform(platform) : nullptr;
    const std::string token = wrapper ? wrapper->GetAuthToken() : std::string();
    QUserData* record = Record();
    engine::Ref<QBackendLoginLogic> self(this);
    // The answer goes to the main thread once more before the login goes on.
    auto answer = [self, platform](bool ok, std::shared_ptr<sdk::BackendUser> user) {
        QMainThreadRunner::CallInMainThread([self, platform, ok, user] {
            // Stored before the event goes out, since the event carries this value. A failed
            // sign-in clears the user of an earlier one.
            QBackendManager::backendUser = ok ? user : nullptr;
            if (self)
                self->GetEventComp().Send(
                    GameEvents::BackendLoginFinished::Create(ok, QBackendManager::backendUser, platform));
        });
    };
    // The social account is used only with both a token and a record bound to that platform. A
    // token on an unbound record still logs in with the device id; linking the two is left to
    // BindSocial.
    if (token.empty() || !record || !record->HasBoundSocial(platform)) {
        Debug("LoginProcedure >> login with the device account");
        QBackendManager::BackendLoginByDeviceId(QPlatformUtils::Instance().GetUUID(), answer);
        co_return;
    }
    std::optional<sdk::Credential> credential = GetCredentialByPlatform(platform, token);
    if (!credential) {
        Debug("credential is null, login failed");
        // No backend call follows that could answer, so the failure is sent from here. This
        // happens for a platform GetCredentialByPlatform has no provider for.
        GetEventComp().Send(GameEvents::BackendLoginFinished::Create(false, nullptr, platform));
        co_return;
    }
    QBackendManager::BackendSignWithCredential(std::move(credential), answer);
}

void QBackendLoginLogic::OnBackendLoginFinished(bool success, const std::string& userId,
                                                SocialPlatformType platform) {
    // A failed login is sent on as a failed record request, so that OnUserDataDone is the one
    // place that reports both failures.
    if (!success || userId.empty()) {
        GetEventComp().Send(
            GameEvents::BackendRequestUserDataDone::Create(false, std::nullopt, {}, platform));
        return;
    }
    _isBackendLogin = true;
    if (QUserData* record = Record()) {
        // Ids are filled in only when empty. An id already in the record stays, and the user id is
        // what OnBindAnswer later compares to recognise another account.
        if (record->GetUserId().empty()) record->SetUserId(userId);
        if (record->GetDeviceId().empty()) record->SetDeviceId(QPlatformUtils::Instance().GetUUID());
    }
    engine::Ref<QBackendLoginLogic> self(this);
    QBackendManager::RequestUserData(
        userId, [self, userId, platform](bool ok, std::optional<std::string> text) {
            if (self)
                self->GetEventComp().Send(
                    GameEvents::BackendRequestUserDataDone::Create(ok, std::move(text), userId, platform));
        });
}

// Hands a readable server copy to the account manager, which carries the login on. A failed
// request, text that doesn't parse or a copy ParseServerFile refuses ends in a failed BI_Login
// instead, and LoginFinished is not sent.
void QBackendLoginLogic::OnUserDataDone(bool success, const std::optional<std::string>& json,
                                        const std::string& uid, SocialPlatformType platform) {
    std::string error = "normal failed";
    if (success) {
        // An account without a stored copy gets a fresh cloud record.
        base::Json document;
        // No text gives true without parsing, and ParseServerFile then gets null in place of a
        // document.
        const bool parsed = !json || base::ParseJson(*json, document);
        QAccountManager* accounts = QAccountManager::Instance();
        if (parsed && accounts && accounts->ParseServerFile(json ? &document : nullptr, uid)) {
            accounts->DiffLocalRemoteData(platform, false);
            return;
        }
        error = "invalid file";
    }
    DebugValue("login", success ? "invalid file" : "failed");
    GetEventComp().Send(GameEvents::BI_Login::Create(GetSlotByPlatform(platform), false, error));
}

// Completes the login once it is settled which record the player keeps. The record is updated
// before LoginFinished goes out, so its listeners see the new login time and avatar.
void QBackendLoginLogic::OnUserProfileChosen(SocialPlatformType platform) {
    Debug("LoginProcedure >> OnUserProfileChosen");
    if (QGameRuntime* runtime = QGameRuntime::Existing()) runtime->SetHasLoggedIn(true);
    QSocialManager* social = QSocialManager::Existing();
    // Confirms a bind only if one is under way; an ordinary start-up login sends no confirmation.
    if (social && social->IsBinding())
        GetEventComp().Send(GameEvents::SocialConfirmLogIn::Create(true, true, platform));
    QUserData* record = Record();
    if (record) {
        record->SyncLoginTime(static_cast<int>(QNewTimeUtils::GetServerTime()),
                              static_cast<int>(QNewTimeUtils::GetSystemUpTime()));
        // A free avatar gives way to the picture of the social account.
        auto avatar = QTableManager::Instance().GetPlayerAvatarByID(record->GetAvatarId());
        // Needs both a price of 0 and a picture address. A paid avatar is kept, and so is a free
        // one when the account has no picture.
        if (avatar && avatar->Price() == 0 && !record->GetAvatarUrl().empty())
            record->SetAvatarId(QGameTools::FACEBOOK_AVATAR_ID);
    }
    DebugValue("login", "success");
    DebugValue("user id", record ? record->GetUserId() : std::string());
    QBackendManager::RequestServerTime();
    GetEventComp().Send(GameEvents::LoginFinished::Create());
    GetEventComp().Send(GameEvents::BI_Login::Create(GetSlotByPlatform(platform), true, ""));
}

// --- The server-time retry ----------------------------------------------------------------------

engine::Routine QBackendLoginLogic::RequestServerTime() {
    co_await engine::WaitSeconds(120.0);
    QGameRuntime* runtime = QGameRuntime::Existing();
    if (!runtime || !runtime->HasLoggedIn()) co_return;
    const double step = 300.0;
    int n = 0;
    while (!QNewTimeUtils::isTimeValid()) {
        ++n;
        // Offline the probe waits for the network before it counts again.
        while (!IsReachable()) co_await engine::WaitSeconds(10.0);
        QBackendManager::RequestServerTime();
        // The pauses grow by 300 seconds a round: 300, 600, 900 and so on up to 1800 in the sixth,
        // where they stay. The validity test follows each pause, which gives the answer time to
        // arrive.
        co_await engine::WaitSeconds(std::min(1800.0, step * n));
    }
}

// Debug output travels as events, so this class needs no knowledge of who shows it.
void QBackendLoginLogic::Debug(const std::string& line) {
    GetEventComp().Send(GameEvents::DebugLog::Create(line));
}

void QBackendLoginLogic::DebugValue(const std::string& key, const std::string& value) {
    GetEventComp().Send(GameEvents::DebugSetValue::Create(key, value));
}

POMVALE_COMPONENT(QBackendLoginLogic, "QBackendLoginLogic", QLogicBase)
