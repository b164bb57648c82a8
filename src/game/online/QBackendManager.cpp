#include "game/online/QBackendManager.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/PostQueue.h"
#include "game/config/QGameConfig.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/platform/QQualityHelper.h"
#include "game/playerdata/QAccountManager.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/overlays/QMainThreadRunner.h"
#include "sdk/backend/Backend.h"
#include "sdk/backend/BackendUser.h"
#include "sdk/backend/local/LocalBackend.h"

#ifndef POMVALE_DEVICE_MAIL_SUFFIX
#error "POMVALE_DEVICE_MAIL_SUFFIX comes from the build settings"
#endif
#ifndef POMVALE_DEVICE_PASSWORD
#error "POMVALE_DEVICE_PASSWORD comes from the build settings"
#endif

const std::string QBackendManager::COMMON_PASSWORD = POMVALE_DEVICE_PASSWORD;
const std::string QBackendManager::DEVICE_MAIL_SUFFIX = POMVALE_DEVICE_MAIL_SUFFIX;
std::shared_ptr<sdk::BackendUser> QBackendManager::backendUser;

namespace {

void DebugLog(std::string line) {
    if (QEventManager* bus = QEventManager::Existing())
        bus->Send(GameEvents::DebugLog::Create(std::move(line)));
}

void DebugValue(std::string key, std::string value) {
    if (QEventManager* bus = QEventManager::Existing())
        bus->Send(GameEvents::DebugSetValue::Create(std::move(key), std::move(value)));
}

QUserData* Record() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime ? runtime->UserData().get() : nullptr;
}

// Moves a completion of the service to the main thread, where all further work runs.
void OnMain(std::function<void()> work) { QMainThreadRunner::CallInMainThread(std::move(work)); }

// The sign-in answer of an account operation: a user only when it completed with one.
void AnswerAuth(const QBackendManager::LoginCallback& callback, const sdk::AuthAnswer& answer) {
    if (!callback) return;
    bool ok = answer.status == sdk::TaskStatus::Completed && answer.user;
    callback(ok, ok ? answer.user : nullptr);
}

// One download's or upload's answer: the first of the watchdog and the service wins.
template <typename Callback>
struct Once {
    Callback callback;
    bool callOver = false;

    template <typename... Args>
    void Answer(Args&&... args) {
        if (callOver) return;
        callOver = true;
        if (callback) callback(std::forward<Args>(args)...);
    }
};

// The record file's name in the storage: a user id that could not name an object names none.
bool HasChild(const std::string& uid) { return sdk::LocalBackend::IsPlainUserId(uid); }

}  // namespace

// --- Start ------------------------------------------------------------------------------------

void QBackendManager::Init(std::function<void()> callback) {
    if (_isInited || _isIniting) return;
    _isIniting = true;
    auto finish = [callback = std::move(callback)](sdk::DependencyStatus status) {
        _isInited = true;
        _isIniting = false;
        if (status == sdk::DependencyStatus::Available) {
            isBackendSafeUse = true;
            if (!backendAuth) backendAuth = &sdk::BackendService::Get();
        } else {
            base::Log::Error(
                fmt::format("Could not resolve all backend dependencies: {}", static_cast<int>(status)));
        }
        if (callback) callback();
    };
    if (!sdk::BackendService::IsInstalled()) {
        base::PostQueue::Main().Post([finish] { finish(sdk::DependencyStatus::UnavailableMissing); });
        return;
    }
    sdk::BackendService::Get().CheckAndFixDependencies(
        [finish](sdk::DependencyStatus status) { OnMain([finish, status] { finish(status); }); });
}

// --- Accounts ---------------------------------------------------------------------------------

void QBackendManager::BackendLoginByDeviceId(const std::string& deviceId, LoginCallback callback) {
    if (!isBackendSafeUse || !backendAuth) {
        base::Log::Error("BackendLoginByDeviceId: the backend is not ready");
        if (callback) callback(false, nullptr);
        return;
    }
    const std::string email = deviceId + DEVICE_MAIL_SUFFIX;
    QUserData* record = Record();
    if (record && !record->GetUserId().empty()) {
        SignInWithEmailAndPasswordAsync(email, std::move(callback));
        return;
    }
    backendAuth->CreateUserWithEmailAndPassword(
        email, COMMON_PASSWORD, [email, callback](sdk::AuthAnswer answer) {
            OnMain([email, callback, answer = std::move(answer)] {
                if (answer.status == sdk::TaskStatus::Cancelled) {
                    base::Log::Info("CreateUserWithEmailAndPasswordAsync was canceled.");
                    if (callback) callback(false, nullptr);
                } else if (answer.status == sdk::TaskStatus::Faulted) {
                    // Most often the account exists already: sign in to it instead.
                    base::Log::Info("CreateUserWithEmailAndPasswordAsync failed, signing in: " +
                                    answer.error);
                    SignInWithEmailAndPasswordAsync(email, callback);
                } else {
                    AnswerAuth(callback, answer);
                }
            });
        });
}

void QBackendManager::SignInWithEmailAndPasswordAsync(const std::string& email, LoginCallback callback) {
    if (!backendAuth) {
        if (callback) callback(false, nullptr);
        return;
    }
    backendAuth->SignInWithEmailAndPassword(
        email, COMMON_PASSWORD, [email, callback](sdk::AuthAnswer answer) {
            OnMain([email, callback, answer = std::move(answer)] {
                if (answer.status != sdk::TaskStatus::Completed)
                    base::Log::Info(
                        fmt::format("SignInWithEmailAndPasswordAsync {} failed: {}", email, answer.error));
                AnswerAuth(callback, answer);
            });
        });
}

void QBackendManager::BackendLinkOrSignSocial(SocialPlatformType platformType,
                                              std::optional<sdk::Credential> credential,
                                              LoginCallback callback) {
    if (!isBackendSafeUse) {
        if (callback) callback(false, nullptr);
        return;
    }
    QUserData* record = Record();
    if (!backendUser || !backendAuth || !credential || (record && record->HasBoundSocial(platformType))) {
        BackendSignWithCredential(std::move(credential), std::move(callback));
        return;
    }
    DebugLog("Start LinkWithCredentialAsync");
    backendAuth->LinkWithCredential(backendUser->UserId(), *credential,
                                    [credential = *credential, callback](sdk::AuthAnswer answer) {
                                        OnMain([credential, callback, answer = std::move(answer)] {
                                            if (answer.status == sdk::TaskStatus::Cancelled) {
                                                DebugLog("LinkWithCredentialAsync IsCanceled");
                                                if (callback) callback(false, nullptr);
                                            } else if (answer.status == sdk::TaskStatus::Faulted) {
                                                // The credential belongs to another account: sign in to that
                                                // one.
                                                DebugLog("LinkWithCredentialAsync IsFaulted");
                                                BackendSignWithCredential(credential, callback);
                                            } else {
                                                AnswerAuth(callback, answer);
                                            }
                                        });
                                    });
}

void QBackendManager::BackendSignWithCredential(std::optional<sdk::Credential> credential,
                                                LoginCallback callback) {
    if (!credential) {
        DebugLog("SignInWithCredentialAsync credential is null");
        if (callback) callback(false, nullptr);
        return;
    }
    if (!backendAuth) {
        if (callback) callback(false, nullptr);
        return;
    }
    backendAuth->SignInWithCredential(*credential, [callback](sdk::AuthAnswer answer) {
        OnMain([callback, answer = std::move(answer)] {
            if (answer.status == sdk::TaskStatus::Cancelled)
                DebugLog("SignInWithCredentialAsync was canceled.");
            else if (answer.status == sdk::TaskStatus::Faulted)
                DebugLog("SignInWithCredentialAsync encountered an error: " + answer.error);
            AnswerAuth(callback, answer);
        });
    });
}

void QBackendManager::SignOut() {
    if (backendAuth) backendAuth->SignOut();
}

// --- Record storage ---------------------------------------------------------------------------

void QBackendManager::RequestUserData(const std::string& uid, UserDataCallback callback) {
    auto once = std::make_shared<Once<UserDataCallback>>();
    once->callback = std::move(callback);
    BehaviourExt::Delay(QGameRuntime::Existing(), kDownloadWatchdogSeconds, [once] {
        if (!once->callOver) base::Log::Warning("Download user data got no answer in time");
        once->Answer(false, std::nullopt);
    });
    if (!storageRoot)
        storageRoot = fmt::format("{}/{}", QGameConfig::BACKEND_STORAGE_URL, QGameConfig::BuildEnv);
    if (!backendAuth || !HasChild(uid)) {
        once->Answer(false, std::nullopt);
        return;
    }
    backendAuth->RequestUserData(uid, [once](bool ok, std::optional<std::string> bytes) {
        OnMain([once, ok, bytes = std::move(bytes)] {
            if (!ok) {
                base::Log::Info("Download user data file, reason is failed");
                once->Answer(false, std::nullopt);
            } else if (!bytes) {
                base::Log::Info("not found file, then login success");
                once->Answer(true, std::nullopt);
            } else if (bytes->size() > kDownloadSizeCap) {
                base::Log::Info("Download user data file, reason is the file is over the size cap");
                once->Answer(false, std::nullopt);
            } else {
                // Bytes that hold no text reach the reader as they are, which rejects them.
                std::optional<std::string> text = QAccountManager::CloudText(*bytes);
                base::Log::Info("Download user data success!");
                once->Answer(true, text ? std::move(text) : bytes);
            }
        });
    });
}

void QBackendManager::SendUserData(QUserData* userData, UploadCallback callback) {
    auto once = std::make_shared<Once<UploadCallback>>();
    once->callback = std::move(callback);
    BehaviourExt::Delay(QGameRuntime::Existing(), kUploadWatchdogSeconds, [once] { once->Answer(false); });
    try {
        if (!storageRoot)
            storageRoot = fmt::format("{}/{}", QGameConfig::BACKEND_STORAGE_URL, QGameConfig::BuildEnv);
        if (!userData || !backendAuth || !HasChild(userData->GetUserId())) {
            once->Answer(false);
            return;
        }
        backendAuth->SendUserData(userData->GetUserId(), QAccountManager::CloudBytes(*userData),
                                  [once](bool ok) {
                                      OnMain([once, ok] {
                                          if (!ok) base::Log::Info("Save user data failed, reason is failed");
                                          once->Answer(ok);
                                      });
                                  });
    } catch (const std::exception& error) {
        base::Log::Error(std::string("Save user data failed, reason is ") + error.what());
        once->Answer(false);
    }
}

bool QBackendManager::HasCurrentUser() { return backendAuth && !backendAuth->CurrentUserId().empty(); }

// --- Realtime database ------------------------------------------------------------------------

bool QBackendManager::EnsureDataBaseRoot() {
    if (!backendAuth) return false;
    if (!dataBaseRoot) dataBaseRoot = QGameConfig::BuildEnv;
    return true;
}

void QBackendManager::GoOnLine() {
    if (backendAuth) backendAuth->DatabaseGoOnline();
}

void QBackendManager::GoOffLine() {
    if (backendAuth) backendAuth->DatabaseGoOffline();
}

void QBackendManager::RequestServerTime() {
    if (!EnsureDataBaseRoot()) return;
    const std::string path = *dataBaseRoot + "/" + kTimeProbeKey;
    backendAuth->DatabaseSetServerTimestamp(path, [path](sdk::TaskStatus written) {
        if (written != sdk::TaskStatus::Completed || !backendAuth) return;
        backendAuth->DatabaseRead(path, [](sdk::DatabaseAnswer answer) {
            OnMain([answer = std::move(answer)] {
                if (answer.status == sdk::TaskStatus::Completed && answer.value) HandleTime(*answer.value);
            });
        });
    });
}

void QBackendManager::HandleTime(const std::string& text) {
    if (text.empty()) {
        DebugValue("server time", "the timestamp is missing");
        return;
    }
    DebugValue("server time", text);
    std::int64_t milliseconds = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    if (error != std::errc() || end != text.data() + text.size()) {
        base::Log::Warning("The server time is not a whole number: " + text);
        return;
    }
    const std::int64_t seconds = milliseconds / 1000;
    // The time is held in 32 bits: a value beyond them is dropped, not wrapped.
    if (seconds < 0 || seconds > std::numeric_limits<std::int32_t>::max()) return;
    if (QGameConfig::IsAlpha())
        DebugValue("server time local",
                   base::DateTime::FromUnixSeconds(seconds).ToLocal().Format("yyyy-MM-dd HH:mm:ss"));
    QNewTimeUtils::SyncServerTime(static_cast<std::int32_t>(seconds));
}

std::int64_t QBackendManager::LevelServerValue(int level, std::int64_t nowSeconds) {
    constexpr std::int64_t kYear2100 = 4102444800;  // 2100-01-01 00:00 UTC
    // Kept through a float as the stored entries always were, so it moves in steps of 256 s.
    const float remaining = static_cast<float>(std::max<std::int64_t>(0, kYear2100 - nowSeconds));
    return static_cast<std::int64_t>(level) * 100000000000LL + static_cast<std::int64_t>(remaining);
}

void QBackendManager::SendUserLevelInfo() {
    QUserData* record = Record();
    if (!record || record->isSendLevelRank() || record->GetLevel() < kLevelRankFromLevel) return;
    // The user id names the entry's node: one that could address another node writes nothing.
    if (!EnsureDataBaseRoot() || !HasChild(record->GetUserId())) return;
    GoOnLine();
    base::Json entry = base::Json::object();
    entry["username"] = record->GetDisplayName();
    entry["avatarId"] = record->GetAvatarId();
    entry["avatarUrl"] = record->GetAvatarUrl();
    entry["levelServer"] = LevelServerValue(record->GetLevel(), QNewTimeUtils::GetLocalNowTime());
    backendAuth->DatabaseSet(
        *dataBaseRoot + "/levelRank/" + record->GetUserId(), base::DumpJson(entry),
        [](sdk::TaskStatus status) {
            OnMain([status] {
                GoOffLine();
                QUserData* current = Record();
                if (status == sdk::TaskStatus::Completed && current && !current->isSendLevelRank())
                    current->SetIsSendLevelRank(true);
            });
        });
}

// --- Remote configuration ---------------------------------------------------------------------

void QBackendManager::InitRemoteConfigWithDefaultValues(const std::map<std::string, std::string>& defaults) {
    if (!QQualityHelper::needBackendRemoteConfig || !backendAuth) return;
    backendAuth->RemoteConfigSetDefaults(defaults);
}

void QBackendManager::SyncRemoteConfig() {
    if (!QQualityHelper::needBackendRemoteConfig || !backendAuth) return;
    backendAuth->RemoteConfigFetch(0.0, [](sdk::TaskStatus status) {
        OnMain([status] {
            if (status == sdk::TaskStatus::Completed && backendAuth) backendAuth->RemoteConfigActivate();
        });
    });
}

std::optional<RemoteConfigValue> QBackendManager::GetRemoteConfigByKey(std::string_view key) {
    if (!QQualityHelper::needBackendRemoteConfig || !backendAuth) return std::nullopt;
    sdk::RemoteValue value = backendAuth->RemoteConfigGet(std::string(key));
    RemoteConfigValue result;
    result.text = std::move(value.text);
    result.source = value.source == sdk::RemoteSource::Remote    ? RemoteValueSource::RemoteValue
                    : value.source == sdk::RemoteSource::Default ? RemoteValueSource::DefaultValue
                                                                 : RemoteValueSource::StaticValue;
    return result;
}

void QBackendManager::ResetForTests() {
    isBackendSafeUse = false;
    backendAuth = nullptr;
    backendUser.reset();
    _isIniting = false;
    _isInited = false;
    storageRoot.reset();
    dataBaseRoot.reset();
}
