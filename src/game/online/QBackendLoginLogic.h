#pragma once

#include <optional>
#include <string>

#include "engine/scene/Routine.h"
#include "game/core/base/QLogicBase.h"
#include "game/core/types/SocialPlatformType.h"

// Turns the end of loading into a started game and a signed-in backend account: the game opens at
// once on the device copy of the player record, the sign-in runs in the background, the cloud
// copy is fetched and the player-data layer chooses between the copies.
// TODO(feature): social credentials, binding, the recovery of the device account and the
// server-time retry come with the online services.
class QBackendLoginLogic : public QLogicBase {
public:
    static constexpr const char* SLOT_START_GAME = "guest";
    static constexpr const char* SLOT_LOGIN_FACEBOOK = "facebook";
    static constexpr const char* SLOT_LOGIN_APPLE = "apple";

    static const char* GetSlotByPlatform(SocialPlatformType platform);

    void registerEvents() override;

    bool isBackendLogin() const { return _isBackendLogin; }

private:
    void OnStartLogin();
    void OnSocialRetrieved(SocialPlatformType platform);
    engine::Routine CheckAndStartLogin(SocialPlatformType platform);
    void OnBackendLoginFinished(bool success, const std::string& userId, SocialPlatformType platform);
    void OnUserDataDone(bool success, const std::optional<std::string>& json, const std::string& uid,
                        SocialPlatformType platform);
    void OnUserProfileChosen(SocialPlatformType platform);
    void Debug(const std::string& line);
    void DebugValue(const std::string& key, const std::string& value);

    bool _isBackendLogin = false;  // a sign-in gave a user id in this run
};
