#pragma once

#include <memory>
#include <string>

#include "base/EnumNames.h"
#include "engine/scene/Ref.h"
#include "game/online/QGameFriendsList.h"
#include "game/online/QSocialLogicBase.h"

class LoopedCallback;

POMVALE_ENUM(SocialGameState, int, INIT = 0, START = 1, FB_FRIENDS_LOADING = 2, FB_FRIENDS_FAILED = 3,
             FB_FRIENDS_SUCCESSED = 4, GAME_FREINDS_LOADING = 5, GAME_FREINDS_FAILED = 6,
             GAME_FREINDS_SUCCESSED = 7, DONE = 8)

// The social logic: restores a platform login at start-up for the login flow, runs a manual login
// from the settings page and hands it to the backend bind, applies or drops the profile when the
// bind ends, answers the bind-reward pop-up, and refreshes the friends kept on this device.
class QSocialLogic : public QSocialLogicBase {
public:
    // How long after the request the restored platform is answered.
    static constexpr float kRetrieveDelay = 0.1f;
    // The order in which a login is restored.
    static constexpr SocialPlatformType platformTypes[] = {SocialPlatformType::Facebook,
                                                           SocialPlatformType::Apple};

    void registerEvents() override;
    // The base login under the waiting overlay.
    void StartLogin(SocialPlatformType platform, Answer callback, bool manually) override;

    bool isLoginning() const { return _isLoginning; }
    SocialGameState state() const { return _state; }
    int stateTimeOut() const { return _stateTimeOut; }
    const QSocial::QGameFriendsList& serializedFriends() const { return m_serializedFriends; }
    const QSocial::QGameFriendsList& activeFriends() const { return m_activeFriends; }

    void SetSocialState(SocialGameState state, int timeout, const std::string& message = {});
    // One step of the friends state machine, once a second.
    void TimeOutTick();

protected:
    void Start() override;

private:
    void TryRetriveAnySocial(std::function<void(SocialPlatformType)> callback, std::size_t index);
    void RetrivePlatformLogin(SocialPlatformType platform, Answer callback);
    void OnManualLogin(SocialPlatformType platform);
    void OnConfirmLogIn(bool confirmUse, bool success, SocialPlatformType platform);
    void FetchFriendsFromFB();
    void FetchFriendsFromGame();
    void SetFriendsInfoRelatedToUserData(std::function<void(bool, std::string)> callback);

    bool _isLoginning = false;
    engine::Ref<LoopedCallback> _updatePerSec;
    QSocial::QGameFriendsList m_serializedFriends{true};
    QSocial::QGameFriendsList m_activeFriends{false};
    SocialGameState _state = SocialGameState::INIT;
    int _stateTimeOut = -1;
};
