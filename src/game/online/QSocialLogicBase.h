#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/core/base/QLogicBase.h"
#include "game/core/types/SocialPlatformType.h"
#include "game/core/types/SocialUserInfo.h"

// The game's view of the social platforms: the applied profile of each platform, kept in the
// preferences store, the profile fetched by a manual login until its bind ends, the platform
// logins, and the observable login state and profile of each platform.
class QSocialLogicBase : public QLogicBase {
public:
    using Answer = std::function<void(bool)>;
    static constexpr float kLoginWatchdogSeconds = 30.0f;

    static std::string GetNameDescription(const std::string& name, int len) {
        return QSocial::GetNameDescription(name, len);
    }

    void registerEvents() override;

    // Runs the platform's login and fetches the profile, answering exactly once (false after 30 s
    // without an answer). A manual login keeps the profile until its bind ends; a restore applies
    // it at once.
    virtual void StartLogin(SocialPlatformType platform, Answer callback, bool manually);
    // The profile fetched for the platform becomes its applied one, stored and announced.
    void ApplyUserInfo(SocialPlatformType platform);
    // Whether a profile of the platform was stored on this device.
    bool IsOldUser(SocialPlatformType platform) const;
    void NotifyLogin(SocialPlatformType platform);
    void NotifyUserInfo(SocialPlatformType platform);

    const QSocial::UserInfo& socialInfo(SocialPlatformType platform) const {
        return *socialInfos[Index(platform)];
    }
    const std::shared_ptr<QSocial::UserInfo>& infoToConfirm(SocialPlatformType platform) const {
        return socialInfosToConfirm[Index(platform)];
    }

    // Preferences keys of a platform's stored profile ("Facebooksocial.id", ...).
    static std::string CacheKey(SocialPlatformType platform, const char* field);

protected:
    void _FetchUserInfo(SocialPlatformType platform, Answer callback, bool manually);
    void _LoadCacheInfo(SocialPlatformType platform);
    void _SaveCacheInfo(SocialPlatformType platform, const QSocial::UserInfo& info);
    static std::size_t Index(SocialPlatformType platform);

    std::array<std::shared_ptr<QSocial::UserInfo>, 3> socialInfos;
    std::array<std::shared_ptr<QSocial::UserInfo>, 3> socialInfosToConfirm;
};
