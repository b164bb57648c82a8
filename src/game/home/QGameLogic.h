#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "game/core/base/QLogicBase.h"

class LoopedCallback;
class QUserData;
class QGameDialogBase;
namespace GameEvents {
struct GameToHome;
}

// Runs the coarse flow of the app once the main scene runs: the first level or the home screen
// when the game starts, the home screen and its pop-up queue on every return to it, the quit
// question, the frame rate, the day changes of the game day and of the local calendar, and the
// sampling of internet reachability.
class QGameLogic : public QLogicBase {
public:
    void registerEvents() override;

    // The backend's remote configuration: an empty default table, then a fetch.
    static void InitBackendRemoteConfig();
    // The privilege flag and the version badges, on every arrival on the home screen.
    void CheckVersionUpdate();
    void NotifyVersionUpdate();
    // The game day (server time less five hours) and the local calendar day: each is compared
    // with and stored into the player record; true when it changed.
    bool RefreshNormalDayChange();
    bool RefreshLocalDayChange();
    // One sample of internet reachability; a settled state is announced on its third equal sample.
    bool CheckNetworkState();

    // Samples counted since the last change of state, for tests and the developer readout.
    int disableCount() const { return _disableCount; }
    int accessCount() const { return _accessCount; }
    // Whether a game-day timer runs.
    bool HasGameDayTimer() const;

protected:
    // The back key: offered to the dialogs from the top down in the frame it went down, unless a
    // tutorial step owns the screen.
    void Update() override;

private:
    struct HomePush;

    void OnGameStart();
    void OnGameToHome(const GameEvents::GameToHome& event);
    void OnHomeShown(const std::shared_ptr<HomePush>& push);
    void AskForQuit();
    void ShowUserConflict();
    void OnHighQuality(bool enabled);
    void OnTimeState(bool isTimeValid, const std::string& slot);
    void OnObtainAvatar(bool isCompletePuzzle);
    static QUserData* Record();

    engine::Ref<LoopedCallback> _updatePerSecHdl;
    engine::Ref<LoopedCallback> _updatePerSecHdl2;
    bool _iosPrivilege = false;
    int _disableCount = 0;
    int _accessCount = 0;
    bool _lastState = false;  // the previous sample found no internet
};
