// Binding a social login to the backend account: the link, the offer of another account's record,
// and the recovery of the device account after a declined or failed bind.
#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "base/EnumNames.h"
#include "base/Json.h"
#include "base/Log.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/online/QBackendLoginLogic.h"
#include "game/online/QBackendManager.h"
#include "game/online/QFaceBookLoginConfirmDialog.h"
#include "game/online/QSocialManager.h"
#include "game/playerdata/QAccountManager.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QCommonMessageDialog.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "game/ui/overlays/QMainThreadRunner.h"
#include "game/ui/overlays/QMainWaitingDialog.h"
#include "sdk/backend/Backend.h"
#include "sdk/backend/BackendUser.h"
#include "sdk/native/Native.h"

// Links a social login to the current backend account and returns to the device account when that
// fails or is declined. BindSocial turns the platform's token into a credential and sends it, and
// OnBindAnswer compares the returned user id with the local record's. A different id leads to
// HandleLoginOtherUser, where the player picks a record. Failed and declined choices there sign
// out and send RecoveryBackendAuth, whose routine retries the device login while _isRecoveringAuth
// is set. A credential exists only for Apple and Facebook with a non-empty token.
std::optional<sdk::Credential> QBackendLoginLogic::GetCredentialByPlatform(SocialPlatformType platform,
                                                                           const std::string& token) {
    if (token.empty()) return std::nullopt;
    if (QEventManager* bus = QEventManager::Existing())
        bus->Send(GameEvents::DebugLog::Create(
            fmt::format("GetCredentialByPlatform {}", base::EnumName(platform))));
    if (platform == SocialPlatformType::Apple) {
        sdk::Credential credential{sdk::kAppleProvider, token};
        if (QEventManager* bus = QEventManager::Existing())
            bus->Send(GameEvents::DebugLog::Create("credential is null :False"));
        return credential;
    }
    if (platform == SocialPlatformType::Facebook) return sdk::Credential{sdk::kFacebookProvider, token};
    return std::nullopt;
}

// Runs as a routine because it may have to wait. It sends the credential and ends; the outcome
// arrives later in OnBindAnswer.
engine::Routine QBackendLoginLogic::BindSocial(SocialPlatformType platform) {
    double waited = 0.0;
    // A recovery still signing in to the device account would compete with this bind, so it gets
    // up to kBindWaitSeconds to finish. After that the bind is reported as failed.
    while (_isRecoveringAuth) {
        co_await engine::WaitSeconds(0.1);
        waited += 0.1;
        if (waited > kBindWaitSeconds) {
            EndBindFailed(platform);
            co_return;
        }
    }
    QUserData* record = Record();
    // Saved before the backend is asked, because RecoveryBackendAuth needs this id to get back to
    // the device account. With no record it is empty and recovery ends at once.
    _lastUserDeviceId = record ? record->GetDeviceId() : std::string();
    QSocialManager* social = QSocialManager::Existing();
    QSocial::ISocialPlatform* wrapper = social ? social->GetSocialPlatform(platform) : nullptr;
    // Empty when there is no social manager, no such platform, no token or no credential type for
    // it; all four end as a failed bind.
    std::optional<sdk::Credential> credential =
        wrapper ? GetCredentialByPlatform(platform, wrapper->GetAuthToken()) : std::nullopt;
    if (!credential) {
        EndBindFailed(platform);
        co_return;
    }
    // The answer can come after this component is destroyed, so the callbacks hold a reference
    // they can test instead of a bare `this`.
    engine::Ref<QBackendLoginLogic> self(this);
    QBackendManager::BackendLinkOrSignSocial(
        platform, std::move(credential), [self, platform](bool ok, std::shared_ptr<sdk::BackendUser> user) {
            // Only the id is passed on. A failed answer or a missing user becomes an empty id,
            // which OnBindAnswer treats as a failure.
            const std::string userId = ok && user ? user->UserId() : std::string();
            QMainThreadRunner::CallInMainThread([self, platform, ok, userId] {
                if (self) self->OnBindAnswer(platform, ok, userId);
            });
        });
}

// Ends the bind in one of four ways: failure, another account's id, the own account with the
// platform already bound, or the own account newly linked. Each way hides the waiting dialog that
// was shown when the social login came in.
void QBackendLoginLogic::OnBindAnswer(SocialPlatformType platform, bool ok, const std::string& userId) {
    Debug(fmt::format("LoginProcedure >> bind {} answered {}, own account: {}", base::EnumName(platform), ok,
                      Record() && userId == Record()->GetUserId()));
    QUserData* record = Record();
    if (!ok || userId.empty() || !record) {
        EndBindFailed(platform);
        return;
    }
    engine::Ref<QBackendLoginLogic> self(this);
    if (userId != record->GetUserId()) {
        // The login belongs to another backend account: offer its record.
        QBackendManager::RequestUserData(userId,
                                         [self, platform, userId](bool got, std::optional<std::string> text) {
                                             // Hidden before the test of `self`, so the waiting
                                             // dialog goes away even if this component is gone.
                                             QMainWaitingDialog::HideWaiting();
                                             if (self)
                                                 self->HandleLoginOtherUser(platform, got, text, userId);
                                         });
    } else if (record->HasBoundSocial(platform)) {
        // Bound already: fetch and settle the record again, which ends the bind.
        QBackendManager::RequestUserData(
            userId, [self, platform, userId](bool got, std::optional<std::string> text) {
                QMainWaitingDialog::HideWaiting();
                if (self)
                    self->GetEventComp().Send(GameEvents::BackendRequestUserDataDone::Create(
                        got, std::move(text), userId, platform));
            });
    } else {
        // The login now belongs to the record's own account and needs no fetch, so the
        // confirmation goes out directly.
        QMainWaitingDialog::HideWaiting();
        GetEventComp().Send(GameEvents::SocialConfirmLogIn::Create(true, true, platform));
    }
}

// The common exit for a bind that failed before any other account was involved. It neither signs
// out nor starts a recovery, unlike the end of HandleLoginOtherUser.
void QBackendLoginLogic::EndBindFailed(SocialPlatformType platform) {
    QMainWaitingDialog::HideWaiting();
    GetEventComp().Send(GameEvents::SocialConfirmLogIn::Create(false, false, platform));
}

// Offers the other account's record in a dialog. The early return after the dialog is set up
// leaves the outcome to its two callbacks; every other path falls through to the sign-out at the
// end.
void QBackendLoginLogic::HandleLoginOtherUser(SocialPlatformType platform, bool ok,
                                              const std::optional<std::string>& json,
                                              const std::string& uid) {
    QAccountManager* accounts = QAccountManager::Instance();
    if (ok && accounts) {
        base::Log::Info("LoginProcedure >> FacebookAlreadyBind");
        base::Json document;
        // A successful answer without text means no stored copy. It counts as parsed and
        // ParseServerFile gets null.
        const bool parsed = !json || base::ParseJson(*json, document);
        if (parsed && accounts->ParseServerFile(json ? &document : nullptr, uid)) {
            QUIManager* ui = QUIManager::Existing();
            auto* dialog = ui ? dynamic_cast<QFaceBookLoginConfirmDialog*>(
                                    ui->PushDialog("otherui", QFaceBookLoginConfirmDialog::kName))
                              : nullptr;
            // With no UI manager, or a dialog of another type, the player can't choose, so the
            // bind ends as failed below.
            if (dialog) {
                engine::Ref<QBackendLoginLogic> self(this);
                dialog->Init(
                    accounts->userDataServer(),
                    [platform] {
                        // The other account's record replaces this one; the end of that login
                        // confirms the bind.
                        if (QAccountManager* current = QAccountManager::Existing())
                            current->DiffLocalRemoteData(platform, true);
                    },
                    [self, platform] {
                        QUserData* record = Record();
                        base::Log::Info(fmt::format("FB >> ProcessUserChoice >> uid: {}, cancel, logout",
                                                    record ? record->GetUserId() : std::string()));
                        // Signs out even when this component is gone, so that the declined account
                        // does not stay signed in.
                        QBackendManager::SignOut();
                        if (!self) return;
                        // A declined offer sends false and true, while a failed bind sends false
                        // twice, so listeners can tell them apart. The recovery event follows the
                        // confirmation.
                        self->GetEventComp().Send(
                            GameEvents::SocialConfirmLogIn::Create(false, true, platform));
                        self->GetEventComp().Send(GameEvents::RecoveryBackendAuth::Create());
                    });
                return;
            }
        } else {
            base::Log::Info("LoginProcedure >> GameEvents.SocialLoggedIn, ParseServerFile error");
            // The message only informs; the sign-out and the failure events below don't wait for
            // it to be closed.
            if (QCommonMessageDialog* box = QCommonMessageDialog::Show(true, nullptr, true)) {
                if (auto* title = box->titleBar.Get()) title->Owner().SetActive(false);
                if (auto* message = box->messageLabel.Get())
                    QLocalizeLabel::SetText(*message, "TID_CODE_FB_NET_ERROR");
                if (auto* button = box->buttonOneLabel.Get())
                    QLocalizeLabel::SetText(*button, "TID_UI_OK_TEXT");
            }
        }
    }
    // The backend answered with another account's id, so that session is dropped before recovery
    // signs the device account in again.
    QBackendManager::SignOut();
    GetEventComp().Send(GameEvents::SocialConfirmLogIn::Create(false, false, platform));
    GetEventComp().Send(GameEvents::RecoveryBackendAuth::Create());
}

// Repeats the device login until it succeeds. The event handler sets _isRecoveringAuth before
// starting this routine; with the flag unset the loop would end without an attempt.
engine::Routine QBackendLoginLogic::RecoveryBackendAuth() {
    if (_lastUserDeviceId.empty()) {
        // Without a device id there is nothing to return to. The flag must still be cleared, or
        // BindSocial would wait out its whole limit.
        _isRecoveringAuth = false;
        co_return;
    }
    // Shared with the callback, which may run after this routine and its locals are gone.
    auto busy = std::make_shared<bool>(false);
    engine::Ref<QBackendLoginLogic> self(this);
    while (_isRecoveringAuth) {
        // Offline no attempt is made; the network is checked again after a second.
        if (!IsReachable()) {
            co_await engine::WaitSeconds(1.0);
            continue;
        }
        *busy = true;
        QBackendManager::BackendLoginByDeviceId(
            _lastUserDeviceId, [self, busy](bool ok, std::shared_ptr<sdk::BackendUser> user) {
                *busy = false;
                if (!ok || !user || !self) return;
                QBackendManager::backendUser = user;
                // Ends the loop and lets a waiting BindSocial go on. A failed attempt leaves the
                // flag set, so another follows about a second after its answer is noticed.
                self->_isRecoveringAuth = false;
                self->Debug("LoginProcedure >> the device account is back");
            });
        while (*busy) co_await engine::WaitSeconds(0.2);
        co_await engine::WaitSeconds(1.0);
    }
}
