#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace sdk {
class BackendUser;
}

// The game's side of the hosted backend: whether it can be used, the sign-in of an account and
// the download of the account's copy of the player record. Every answer comes in a later frame,
// never inside the call.
class QBackendManager {
public:
    using LoginCallback = std::function<void(bool ok, std::shared_ptr<sdk::BackendUser> user)>;
    using UserDataCallback = std::function<void(bool ok, std::optional<std::string> text)>;

    // Whether the backend's dependencies are in place; the local stand-in is ready at once.
    static bool isBackendSafeUse();
    // The signed-in user, none before a sign-in and after a failed one.
    static std::shared_ptr<sdk::BackendUser> backendUser;

    // Signs in the account of a device: the stand-in fails when it is offline or told to fail,
    // and never answers when told to hang.
    static void BackendLoginByDeviceId(const std::string& deviceId, LoginCallback callback);
    // The account's copy of the player record as document text; none when it has no copy yet.
    static void RequestUserData(const std::string& userId, UserDataCallback callback);

    // TODO(feature): the remote configuration, the level-board upload and the server-time request
    // come with the online services; until then they do nothing.
    static void InitRemoteConfigWithDefaultValues(const std::map<std::string, std::string>& defaults);
    static void SyncRemoteConfig();
    static void SendUserLevelInfo();
    static void RequestServerTime();
};
