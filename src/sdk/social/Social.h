#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

// How a platform login ended.
struct SocialLoginResult {
    bool loggedIn = false;
    bool cancelled = false;
    std::string error;
};

// The answer of a profile request: no result at all, an error text, or the result's dictionary as
// JSON text (none when the result carried none).
struct GraphResult {
    bool hasResult = false;
    std::string error;
    std::optional<std::string> dictionary;
};

// A social network as the game sees it: its start, the player's login with read permissions, the
// access token and profile requests. Its answers arrive on the main thread in a later frame.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() = 0;
    // Starts the network's library; onDone runs when the start completed, whatever its outcome.
    virtual void Init(std::function<void()> onDone) = 0;
    // Tells the network that the app was opened.
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(SocialLoginResult)> answer) = 0;
    virtual void LogOut() = 0;
    // The current access token, none without a login. It is a secret: never logged or stored.
    virtual std::optional<std::string> AccessToken() = 0;
    virtual void GraphRequest(const std::string& path, const std::string& method,
                              const std::map<std::string, std::string>& parameters,
                              std::function<void(GraphResult)> answer) = 0;
};

// The social network the game talks to; the app installs it at start-up (the local stand-in here).
class SocialService {
public:
    static SocialNetwork* Get();
    static void Install(std::unique_ptr<SocialNetwork> network);
};

// The platform's own sign-in service (a phone's built-in account sign-in), when a platform offers
// one. The desktop has none.
class PlatformSignIn {
public:
    enum class CredentialState { Authorized, Revoked, NotFound };
    struct Account {
        std::string userId;
        std::string displayName;
        std::string identityToken;
    };

    virtual ~PlatformSignIn() = default;
    // The state of a remembered user id's credential, or an error text.
    virtual void GetCredentialState(
        const std::string& userId,
        std::function<void(std::optional<CredentialState>, std::string error)> answer) = 0;
    // The interactive sign-in: the account, or an error text.
    virtual void SignIn(std::function<void(std::optional<Account>, std::string error)> answer) = 0;
};

}  // namespace sdk
