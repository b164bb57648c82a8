#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/DateTime.h"
#include "base/EnumNames.h"
#include "game/core/types/SocialPlatformType.h"
#include "game/core/types/SocialUserInfo.h"

namespace sdk {
class PlatformSignIn;
}

namespace QSocial {

POMVALE_ENUM(ActionResult, int, Success = 0, Fail = 1, Cancel = 2)

// One social platform as the game uses it: its login, its profile and the token from which the
// backend credential is built. Callers treat every result other than Success as a failure.
class ISocialPlatform {
public:
    using LoginCallback = std::function<void(ActionResult)>;
    using UserInfoCallback = std::function<void(ActionResult, std::shared_ptr<UserInfo>)>;

    virtual ~ISocialPlatform() = default;

    virtual SocialPlatformType platformType() const = 0;
    // Whether the platform may be offered on this device.
    virtual bool IsSupport() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Init() = 0;
    virtual bool IsLoggedIn() = 0;
    virtual void LogIn(LoginCallback callback) = 0;
    virtual void LogOut() = 0;
    // The callback may be none.
    virtual void FetchUserInfo(UserInfoCallback callback) = 0;
    // Empty when there is none. A secret: never logged or stored.
    virtual std::string GetAuthToken() = 0;
};

// The social network, over its SDK.
class QSocialFB final : public ISocialPlatform {
public:
    // A logout hides the SDK's login state for this long, while the SDK catches up.
    static constexpr std::int64_t kLogoutGraceMilliseconds = 10000;

    SocialPlatformType platformType() const override { return SocialPlatformType::Facebook; }
    bool IsSupport() const override { return true; }
    bool IsInitialized() const override { return _isInitialized; }
    void Init() override;
    bool IsLoggedIn() override;
    void LogIn(LoginCallback callback) override;
    void LogOut() override;
    void FetchUserInfo(UserInfoCallback callback) override;
    std::string GetAuthToken() override;

    // The profile in a result dictionary (JSON text): its fields when present, and the picture
    // from "picture"/"data"/"url"; none for text that holds no object.
    static std::shared_ptr<UserInfo> UserInfoFromDictionary(const std::string& dictionary);

private:
    bool _isInitialized = false;
    base::DateTime _lastTimeLogout;
};

// The platform's own sign-in, over a sign-in service attached from outside; without one every
// login fails. Not offered on any device this game ships for.
class QSocialApple final : public ISocialPlatform {
public:
    static constexpr const char* kUserIdKey = "Social.AppleUserId";
    static constexpr const char* kUserNameKey = "Social.AppleUserName";

    SocialPlatformType platformType() const override { return SocialPlatformType::Apple; }
    bool IsSupport() const override { return false; }
    bool IsInitialized() const override { return _isInitialized; }
    void Init() override;
    bool IsLoggedIn() override { return _isLoggedIn; }
    void LogIn(LoginCallback callback) override;
    void LogOut() override;
    void FetchUserInfo(UserInfoCallback callback) override;
    std::string GetAuthToken() override { return _token; }

    void AttachSignIn(std::shared_ptr<sdk::PlatformSignIn> service) { _siwa = std::move(service); }

private:
    void SignInInteractively(LoginCallback callback);

    std::string _appleId;
    std::string _name;
    std::string _token;
    bool _isLoggedIn = false;
    bool _isInitialized = false;
    std::shared_ptr<sdk::PlatformSignIn> _siwa;
};

}  // namespace QSocial
