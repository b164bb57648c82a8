#pragma once

// Events of login, the cloud copy of the player record and social accounts.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "game/core/events/QGameEventBase.h"
#include "game/core/types/RecordMergeResult.h"
#include "game/core/types/SocialPlatformType.h"

class QUserData;
namespace QJson {
class User;
}
namespace sdk {
// The signed-in user of the hosted backend.
class BackendUser;
}  // namespace sdk

namespace GameEvents {

// Start the login flow, once start-up loading is done.
struct StartLogin : QGameEventBase<StartLogin> {};

// The login flow is over; uploads of the player record to the cloud may begin.
struct LoginFinished : QGameEventBase<LoginFinished> {};

// Sign-in to the hosted backend ended; platformType is None for the device account.
struct BackendLoginFinished : QGameEventBase<BackendLoginFinished> {
    bool success{};
    std::shared_ptr<sdk::BackendUser> backendUser;
    ::SocialPlatformType platformType{};

    static EventPtr<BackendLoginFinished> Create(bool success, std::shared_ptr<sdk::BackendUser> backendUser,
                                                 ::SocialPlatformType platformType) {
        auto event = QGameEventBase::Create();
        event->success = success;
        event->backendUser = std::move(backendUser);
        event->platformType = platformType;
        return event;
    }
    using QGameEventBase::Create;
};

// The cloud copy of the player record was fetched (its JSON text, none when the account has no
// copy, and the backend user id).
struct BackendRequestUserDataDone : QGameEventBase<BackendRequestUserDataDone> {
    bool success{};
    std::optional<std::string> json;
    std::string uid;
    ::SocialPlatformType platformType{};

    static EventPtr<BackendRequestUserDataDone> Create(bool success, std::optional<std::string> json,
                                                       std::string uid, ::SocialPlatformType platformType) {
        auto event = QGameEventBase::Create();
        event->success = success;
        event->json = std::move(json);
        event->uid = std::move(uid);
        event->platformType = platformType;
        return event;
    }
    using QGameEventBase::Create;
};

// Sign back in to the device account after a cancelled or failed social bind.
struct RecoveryBackendAuth : QGameEventBase<RecoveryBackendAuth> {};

// The copy of the player record to keep was decided after a cloud sign-in.
struct UserProfileChosen : QGameEventBase<UserProfileChosen> {
    ::SocialPlatformType platformType{};
    ::RecordMergeResult mergeResult{};

    static EventPtr<UserProfileChosen> Create(::SocialPlatformType platformType,
                                              ::RecordMergeResult mergeResult) {
        auto event = QGameEventBase::Create();
        event->platformType = platformType;
        event->mergeResult = mergeResult;
        return event;
    }
    using QGameEventBase::Create;
};

// Asks the player to choose between the device and the cloud copy; the chooser calls callback.
struct UserProfilesMergeConflict : QGameEventBase<UserProfilesMergeConflict> {
    std::shared_ptr<QUserData> localData;
    std::shared_ptr<QUserData> serverData;
    std::function<void(::RecordMergeResult)> callback;

    static EventPtr<UserProfilesMergeConflict> Create(std::shared_ptr<QUserData> localData,
                                                      std::shared_ptr<QUserData> serverData,
                                                      std::function<void(::RecordMergeResult)> callback) {
        auto event = QGameEventBase::Create();
        event->localData = std::move(localData);
        event->serverData = std::move(serverData);
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

// Which copy of the player record wins, and whether the copies were in conflict.
struct UserLoadRemote : QGameEventBase<UserLoadRemote> {
    ::RecordMergeResult userChoice{};
    bool isConflict{};

    static EventPtr<UserLoadRemote> Create(::RecordMergeResult userChoice, bool isConflict) {
        auto event = QGameEventBase::Create();
        event->userChoice = userChoice;
        event->isConflict = isConflict;
        return event;
    }
    using QGameEventBase::Create;
};

// A player record from a game server.
struct ServerUserDataGot : QGameEventBase<ServerUserDataGot> {
    bool isSuccess{};
    std::shared_ptr<QJson::User> userInfo;
    std::shared_ptr<const base::Json> userDataJson;
    std::string slot;

    static EventPtr<ServerUserDataGot> Create(bool isSuccess, std::shared_ptr<QJson::User> userInfo,
                                              std::shared_ptr<const base::Json> jsonFile, std::string slot) {
        auto event = QGameEventBase::Create();
        event->isSuccess = isSuccess;
        event->userInfo = std::move(userInfo);
        event->userDataJson = std::move(jsonFile);
        event->slot = std::move(slot);
        return event;
    }
    using QGameEventBase::Create;
};

// A social platform login succeeded; the login logic binds that account to the backend account.
struct SocialLoggedIn : QGameEventBase<SocialLoggedIn> {
    ::SocialPlatformType platform{};

    static EventPtr<SocialLoggedIn> Create(::SocialPlatformType platform) {
        auto event = QGameEventBase::Create();
        event->platform = platform;
        return event;
    }
    using QGameEventBase::Create;
};

// Log out of a social platform (settings page).
struct SocialLogout : QGameEventBase<SocialLogout> {
    ::SocialPlatformType platform{};

    static EventPtr<SocialLogout> Create(::SocialPlatformType platform) {
        auto event = QGameEventBase::Create();
        event->platform = platform;
        return event;
    }
    using QGameEventBase::Create;
};

// The player asked to log in with a social platform (settings page).
struct SocialManualLogin : QGameEventBase<SocialManualLogin> {
    ::SocialPlatformType platform{};

    static EventPtr<SocialManualLogin> Create(::SocialPlatformType platform) {
        auto event = QGameEventBase::Create();
        event->platform = platform;
        return event;
    }
    using QGameEventBase::Create;
};

// Asks which social platform is logged in already; callback gets it, or None.
struct SocialRetriveLogin : QGameEventBase<SocialRetriveLogin> {
    std::function<void(::SocialPlatformType)> callback;

    static EventPtr<SocialRetriveLogin> Create(std::function<void(::SocialPlatformType)> callback) {
        auto event = QGameEventBase::Create();
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

// The result of binding a social account: whether the player confirmed using it, and success.
struct SocialConfirmLogIn : QGameEventBase<SocialConfirmLogIn> {
    bool confirmUse{};
    bool success{};
    ::SocialPlatformType platformType{};

    static EventPtr<SocialConfirmLogIn> Create(bool confirmUse, bool success,
                                               ::SocialPlatformType platformType) {
        auto event = QGameEventBase::Create();
        event->confirmUse = confirmUse;
        event->success = success;
        event->platformType = platformType;
        return event;
    }
    using QGameEventBase::Create;
};

// Send a message to social friends; callback gets the ids reached.
struct SocialSendMessage : QGameEventBase<SocialSendMessage> {
    std::function<void(std::vector<std::string>)> callback;
    std::vector<std::string> uids;
    std::string title;
    std::string msg;

    static EventPtr<SocialSendMessage> Create(std::string title, std::string msg,
                                              std::vector<std::string> uids,
                                              std::function<void(std::vector<std::string>)> callback) {
        auto event = QGameEventBase::Create();
        event->title = std::move(title);
        event->msg = std::move(msg);
        event->uids = std::move(uids);
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

// The reward for binding a social account.
struct SocialBindFbReward : QGameEventBase<SocialBindFbReward> {};

// Asks to log in again; callback gets whether it worked.
struct ReLogin : QGameEventBase<ReLogin> {
    std::function<void(bool)> callback;

    static EventPtr<ReLogin> Create(std::function<void(bool)> callback) {
        auto event = QGameEventBase::Create();
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace GameEvents
