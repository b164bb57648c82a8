#pragma once

// The observable values of the social platforms that the social logic provides: a listener gets
// the current value when it starts listening and every change after that. The login state and the
// profile are one property per platform, told apart by the platform's wrapper class.

#include <memory>
#include <vector>

#include "game/core/events/QGameEventBase.h"
#include "game/core/types/SocialUserInfo.h"

namespace QSocial {
class QGameFriendInfo;
// The platform wrappers that tell the per-platform properties apart.
class QSocialFB;
class QSocialApple;
}  // namespace QSocial

namespace SocialProps {

template <typename Platform>
struct IsLoggedIn : QGameEventBase<IsLoggedIn<Platform>> {
    bool isLoggedIn{};
    static EventPtr<IsLoggedIn> Create(bool value) {
        auto event = QGameEventBase<IsLoggedIn<Platform>>::Create();
        event->isLoggedIn = value;
        return event;
    }
    using QGameEventBase<IsLoggedIn<Platform>>::Create;
};

template <typename Platform>
struct UserInfo : QGameEventBase<UserInfo<Platform>> {
    QSocial::UserInfo info;
    static EventPtr<UserInfo> Create(QSocial::UserInfo value) {
        auto event = QGameEventBase<UserInfo<Platform>>::Create();
        event->info = std::move(value);
        return event;
    }
    using QGameEventBase<UserInfo<Platform>>::Create;
};

// The friends kept on this device.
struct Friends : QGameEventBase<Friends> {
    std::shared_ptr<const std::vector<QSocial::QGameFriendInfo>> list;
    static EventPtr<Friends> Create(std::shared_ptr<const std::vector<QSocial::QGameFriendInfo>> value) {
        auto event = QGameEventBase::Create();
        event->list = std::move(value);
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace SocialProps
