#pragma once

#include <optional>
#include <string>

#include "sdk/backend/Backend.h"
#include "sdk/social/Social.h"

namespace sdk {

// The social network on a desktop: one local test account that logs in without a password page.
// The login survives restarts (the preferences keep which account is logged in, never a token);
// each run hands out a fresh random access token, which lives in memory only and which the local
// backend checks through CheckCredential. Its fault switch is the "social" service's: fail makes
// the library's start and every login fail, offline fails logins and profile requests, hang never
// answers them.
class LocalSocialNetwork final : public SocialNetwork {
public:
    struct Account {
        std::string id = "7340001";
        std::string name = "Orchard Tester";
        std::string email = "tester@orchard.invalid";
        std::string picture;
    };
    struct Options {
        Account account;
    };

    static constexpr const char* kSessionKey = "social.local.session";

    LocalSocialNetwork();
    explicit LocalSocialNetwork(Options options);

    bool IsInitialized() override { return initialized_; }
    void Init(std::function<void()> onDone) override;
    void ActivateApp() override { ++activations_; }
    bool IsLoggedIn() override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(SocialLoginResult)> answer) override;
    void LogOut() override;
    std::optional<std::string> AccessToken() override;
    void GraphRequest(const std::string& path, const std::string& method,
                      const std::map<std::string, std::string>& parameters,
                      std::function<void(GraphResult)> answer) override;

    // The social user id a credential of this network proves: only a token this process handed
    // out for its account counts.
    static std::optional<std::string> CheckCredential(const Credential& credential);

    const Account& TestAccount() const { return options_.account; }
    int Activations() const { return activations_; }

private:
    void MintToken();

    Options options_;
    bool initialized_ = false;
    int activations_ = 0;
};

}  // namespace sdk
