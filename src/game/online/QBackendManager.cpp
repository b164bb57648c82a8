#include "game/online/QBackendManager.h"

#include "base/Log.h"
#include "base/PostQueue.h"
#include "game/playerdata/QAccountManager.h"
#include "sdk/backend/BackendUser.h"
#include "sdk/backend/local/LocalBackend.h"
#include "sdk/service/ServiceSettings.h"

std::shared_ptr<sdk::BackendUser> QBackendManager::backendUser;

bool QBackendManager::isBackendSafeUse() { return sdk::BackendService::IsInstalled(); }

void QBackendManager::BackendLoginByDeviceId(const std::string& deviceId, LoginCallback callback) {
    const sdk::ServiceMode mode = sdk::ServiceSettings::Mode("backend");
    if (mode == sdk::ServiceMode::Hang) return;
    auto* local = sdk::BackendService::IsInstalled()
                      ? dynamic_cast<sdk::LocalBackend*>(&sdk::BackendService::Get())
                      : nullptr;
    bool ok = false;
    if (mode == sdk::ServiceMode::Offline || mode == sdk::ServiceMode::Fail) {
        base::Log::Info("[backend] simulated device sign-in refused");
    } else if (local) {
        ok = local->SignIn(deviceId);
        if (!ok) base::Log::Warning("[backend] the device id cannot name an account");
    }
    std::shared_ptr<sdk::BackendUser> user = ok ? std::make_shared<sdk::BackendUser>(deviceId) : nullptr;
    base::PostQueue::Main().Post([callback = std::move(callback), ok, user] {
        if (callback) callback(ok, user);
    });
}

void QBackendManager::RequestUserData(const std::string& userId, UserDataCallback callback) {
    if (!sdk::BackendService::IsInstalled()) {
        base::PostQueue::Main().Post([callback = std::move(callback)] {
            if (callback) callback(false, std::nullopt);
        });
        return;
    }
    sdk::BackendService::Get().RequestUserData(
        userId, [callback = std::move(callback)](bool ok, std::optional<std::string> bytes) {
            if (!callback) return;
            if (!ok || !bytes) {
                callback(ok, std::nullopt);
                return;
            }
            // Bytes that hold no text reach the reader as they are, which rejects them.
            std::optional<std::string> text = QAccountManager::CloudText(*bytes);
            callback(true, text ? std::move(text) : std::move(bytes));
        });
}

void QBackendManager::InitRemoteConfigWithDefaultValues(const std::map<std::string, std::string>&) {}
void QBackendManager::SyncRemoteConfig() {}
void QBackendManager::SendUserLevelInfo() {}
void QBackendManager::RequestServerTime() {}
