#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Routine.h"
#include "game/core/base/QLogicBase.h"
#include "game/core/types/SocialPlatformType.h"

namespace sdk {
struct Credential;
}
class QUserData;

// Turns the end of loading into a started game and a signed-in backend account: the game opens at
// once on the device copy of the player record, the sign-in (the device account, or the account of
// a bound social platform) runs in the background, the cloud copy is fetched and the player-data
// layer chooses between the copies. Later it binds a social login to the backend account, offers
// the record of another account that owns that login, signs the device account in again after a
// declined or failed bind, and keeps asking for the server time until game time holds one.
class QBackendLoginLogic : public QLogicBase {
public:
    static constexpr const char* SLOT_START_GAME = "guest";
    static constexpr const char* SLOT_LOGIN_FACEBOOK = "facebook";
    static constexpr const char* SLOT_LOGIN_APPLE = "apple";

    // How long a bind waits for a running recovery of the device account.
    static constexpr double kBindWaitSeconds = 20.0;

    static const char* GetSlotByPlatform(SocialPlatformType platform);
    // The backend credential of a platform's token; none for an empty token or another platform.
    static std::optional<sdk::Credential> GetCredentialByPlatform(SocialPlatformType platform,
                                                                  const std::string& token);

    void registerEvents() override;

    bool isBackendLogin() const { return _isBackendLogin; }
    bool isRecoveringAuth() const { return _isRecoveringAuth; }

    // The answer of the download of another account's record during a bind.
    void HandleLoginOtherUser(SocialPlatformType platform, bool ok, const std::optional<std::string>& json,
                              const std::string& uid);

private:
    // The start-up login.
    void OnStartLogin();
    void OnSocialRetrieved(SocialPlatformType platform);
    engine::Routine CheckAndStartLogin(SocialPlatformType platform);
    void OnBackendLoginFinished(bool success, const std::string& userId, SocialPlatformType platform);
    void OnUserDataDone(bool success, const std::optional<std::string>& json, const std::string& uid,
                        SocialPlatformType platform);
    void OnUserProfileChosen(SocialPlatformType platform);
    engine::Routine RequestServerTime();

    // Binding a social login.
    engine::Routine BindSocial(SocialPlatformType platform);
    void OnBindAnswer(SocialPlatformType platform, bool ok, const std::string& userId);
    void EndBindFailed(SocialPlatformType platform);
    engine::Routine RecoveryBackendAuth();

    static QUserData* Record();
    static bool IsReachable();
    void Debug(const std::string& line);
    void DebugValue(const std::string& key, const std::string& value);

    bool _isBackendLogin = false;    // a sign-in gave a user id in this run
    bool _isRecoveringAuth = false;  // the device account is being signed in again
    std::string _lastUserDeviceId;   // the record's device id when the last bind started
};
