#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/core/types/RemoteConfigValue.h"
#include "game/core/types/SocialPlatformType.h"

namespace sdk {
class Backend;
class BackendUser;
struct Credential;
}  // namespace sdk

class QUserData;

// The game's only client of the hosted backend: its start, the accounts (a device account per
// installation, sign-in and linking with a social credential), the player record's copy in the
// file storage, the records in the realtime database and the remote configuration. Every
// completion of the service is moved to the main thread before it touches the game, and every
// callback is called there, exactly once.
class QBackendManager {
public:
    using LoginCallback = std::function<void(bool ok, std::shared_ptr<sdk::BackendUser> user)>;
    using UserDataCallback = std::function<void(bool ok, std::optional<std::string> text)>;
    using UploadCallback = std::function<void(bool ok)>;

    static constexpr float kDownloadWatchdogSeconds = 30.0f;
    static constexpr float kUploadWatchdogSeconds = 60.0f;
    static constexpr std::size_t kDownloadSizeCap = 5242880;
    static constexpr int kLevelRankFromLevel = 50;
    static constexpr const char* kTimeProbeKey = "timeStampKp12";

    // Deployment settings: the password every device account shares and the mail domain that
    // turns a device id into a login e-mail. Neither is ever logged.
    static const std::string COMMON_PASSWORD;
    static const std::string DEVICE_MAIL_SUFFIX;

    // The service's dependency check passed; account operations refuse to run without it.
    inline static bool isBackendSafeUse = false;
    // The service's authentication, taken once after a passed check; its current user gates uploads.
    inline static sdk::Backend* backendAuth = nullptr;
    // The signed-in user, as the login flow accepted it.
    static std::shared_ptr<sdk::BackendUser> backendUser;

    // --- Start ---
    // Starts the service once; a call while one runs or after it ended does nothing and never
    // calls its callback. The callback (may be none) runs once the check ended, whatever it found.
    static void Init(std::function<void()> callback);
    static bool IsIniting() { return _isIniting; }
    static bool IsInited() { return _isInited; }

    // --- Accounts ---
    // Signs in this installation's device account, made on its first use.
    static void BackendLoginByDeviceId(const std::string& deviceId, LoginCallback callback);
    // Attaches a social credential to the signed-in device account, or signs in with it when there
    // is none, the record is bound to that platform already, or the credential has another owner.
    static void BackendLinkOrSignSocial(SocialPlatformType platformType,
                                        std::optional<sdk::Credential> credential, LoginCallback callback);
    static void BackendSignWithCredential(std::optional<sdk::Credential> credential, LoginCallback callback);
    static void SignOut();

    // --- Record storage ---
    // The account's copy of the player record as document text; (true, none) when it has none;
    // (false, none) on any failure or after 30 s without an answer.
    static void RequestUserData(const std::string& uid, UserDataCallback callback);
    // Stores the record under its own user id; true only once the storage confirmed the write,
    // false on any failure or after 60 s without an answer.
    static void SendUserData(QUserData* userData, UploadCallback callback);
    // Whether a backend user is signed in, as the upload asks before each try.
    static bool HasCurrentUser();

    // --- Realtime database ---
    static void GoOnLine();
    static void GoOffLine();
    // Writes the server's clock to the probe, reads it back and hands it to game time.
    static void RequestServerTime();
    // Stores the player's level entry once after each level-up from level 50 on.
    static void SendUserLevelInfo();
    // The level entry's sort value: the level, then an earlier write above a later one.
    static std::int64_t LevelServerValue(int level, std::int64_t nowSeconds);
    // TODO(feature): SendTournamentScore, RequestTournamentRankInfo, CreateFakeRank and ClearRank
    // land with the tournament's board entries, whose types the tournament owns.

    // --- Remote configuration (only while the device tier asks for it) ---
    static void InitRemoteConfigWithDefaultValues(const std::map<std::string, std::string>& defaults);
    static void SyncRemoteConfig();
    static std::optional<RemoteConfigValue> GetRemoteConfigByKey(std::string_view key);

    // Forgets the start, the service and the user (tests).
    static void ResetForTests();

private:
    static void SignInWithEmailAndPasswordAsync(const std::string& email, LoginCallback callback);
    static void HandleTime(const std::string& text);
    static bool EnsureDataBaseRoot();

    inline static bool _isIniting = false;
    inline static bool _isInited = false;
    inline static std::optional<std::string> storageRoot;
    inline static std::optional<std::string> dataBaseRoot;

    friend class QBackendManagerProbe;
};
