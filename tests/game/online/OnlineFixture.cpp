/*
 * Builds the online test world: the main-thread runner and backend manager are reset, a local
 * backend goes into the service, and a fresh record goes to the runtime. The destructor resets the
 * manager before it removes the services. StartBackend is separate, so a test can change the
 * service or its settings first.
 */
#include "game/online/OnlineFixture.h"

#include "game/core/runtime/QGameRuntime.h"
#include "game/online/QBackendManager.h"
#include "game/platform/QQualityHelper.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/overlays/QMainThreadRunner.h"
#include "sdk/backend/local/LocalBackend.h"
#include "sdk/social/Social.h"
#include "sdk/social/local/LocalSocialNetwork.h"

namespace onlinetest {

OnlineFixture::OnlineFixture() {
    QMainThreadRunner::ResetForTests();
    QMainThreadRunner::Init();
    QBackendManager::ResetForTests();
    // A device of the tier that fetches remote values and offers the social network.
    QQualityHelper::needBackendRemoteConfig = true;
    QQualityHelper::enableFacebook = true;
    sdk::LocalBackend::Options options;
    options.storeFolder = dataFolder_ / "store";
    options.checkCredential = &sdk::LocalSocialNetwork::CheckCredential;
    auto backend = std::make_unique<sdk::LocalBackend>(options);
    // The plain pointer is taken before the move, which leaves backend null; the service owns the
    // object.
    backend_ = backend.get();
    sdk::BackendService::Install(std::move(backend));
    record_ = std::make_shared<QUserData>();
    QGameRuntime::Instance()->SetUserData(record_);
}

OnlineFixture::~OnlineFixture() {
    QBackendManager::ResetForTests();
    sdk::BackendService::Install(nullptr);
    sdk::SocialService::Install(nullptr);
    QMainThreadRunner::ResetForTests();
}

bool OnlineFixture::StartBackend() {
    QBackendManager::Init({});
    // IsInited only ends the wait; the result comes from isBackendSafeUse.
    RunUntil([] { return QBackendManager::IsInited(); }, 10);
    return QBackendManager::isBackendSafeUse;
}

}  // namespace onlinetest
