// The backend client's answers to what the folders below it ask: the player record's periodic
// upload and the rules facade's remote configuration.
#include "game/gametools/QGameToolsServices.h"
#include "game/online/QBackendManager.h"
#include "game/playerdata/CloudCopyHooks.h"

namespace {

[[maybe_unused]] const bool kFillsLowerHooks = [] {
    playerdata::CloudCopyHooks& cloud = playerdata::CloudCopyHooks::Current();
    cloud.hasSignedInUser = &QBackendManager::HasCurrentUser;
    cloud.sendUserData = [](QUserData& record, std::function<void(bool)> answer) {
        QBackendManager::SendUserData(&record, std::move(answer));
    };
    QGameToolsServices::SetRemoteConfigReader(&QBackendManager::GetRemoteConfigByKey);
    return true;
}();

}  // namespace
