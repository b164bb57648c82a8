#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/core/runtime/InitTask.h"
#include "game/core/runtime/QGameRuntimeBase.h"
#include "game/core/runtime/QStartupWiring.h"
#include "game/config/tables/QTableGameConfig.h"

#include <functional>
#include <memory>
#include <string>

class QUserData;
class QAudioManager;

namespace engine {
class GameObject;
class RectTransform;
}

// The component that starts the game and then owns, for the life of the process, what the whole
// game shares: the player record, the audio manager and the logic components.
//
// Frame 0 (its start): base set-up, the loading dialog, and InitGame delayed by a frame. Frame 1:
// the start-up queue is filled and its runner started; from then on one runner step at the end of
// every frame, each task two steps plus the frames it waits for a callback. The frame after the
// last task left, the finish handler; one frame later LoadingFinish, IapInit and the login flow.
class QGameRuntime final : public QGameRuntimeBase<QGameRuntime> {
public:
    // The app's wiring of the features around start-up; set before the main scene is built.
    static void SetWiring(QStartupWiring wiring);
    static const QStartupWiring& Wiring();
    // Start-up trace lines ("task 1/71 string frame 1"); empty switches the trace off.
    static void SetTrace(std::function<void(const std::string&)> trace);
    static void TraceLine(const std::string& line);

    void InitGame();
    void UpdateLoadingUI(float progress);
    void _OnLoadingFinished();

    // The runtime's own start-up tasks, for the wiring to place in the list.
    void AddNetworkTimeTask();
    // Creates the player record through `createRecord` (the player-data feature), then sends StartLoading.
    void AddPlayerRecordTask(std::function<void(QGameRuntime&)> createRecord);
    void AddLogicTask(const QLogicClass& logic);
    void AddGDPRTask();

    bool IsOffline() const { return _isOffline; }
    bool HasLoggedIn() const { return !_isOffline; }
    void SetHasLoggedIn(bool loggedIn) { _isOffline = !loggedIn; }
    const std::shared_ptr<QUserData>& UserData() const { return _userData; }
    void SetUserData(std::shared_ptr<QUserData> userData) { _userData = std::move(userData); }
    QAudioManager* audioManager() const { return _audioManager; }
    void SetAudioManager(QAudioManager* audioManager) { _audioManager = audioManager; }
    bool iosPrivilege() const { return _iosPrivilege; }
    void SetIosPrivilege(bool privilege) { _iosPrivilege = privilege; }
    bool isGDPRAgreeThisTime() const { return _isGDPRAgreeThisTime; }
    void SetIsGDPRAgreeThisTime(bool agreed) { _isGDPRAgreeThisTime = agreed; }
    // A platform watchdog handle; nothing in this game sets it.
    const std::shared_ptr<void>& ANRSupervisor() const { return _anrSupervisor; }

    // The game-config row "group01", looked up on first use and kept; looked up again while missing.
    std::shared_ptr<const QTableGameConfig::Entry> TableGameConfig();

    // The UI root: the rectangle of the object named "Canvas", found on first use and again once
    // it was destroyed.
    engine::RectTransform* Canvas();

    // Sends LeaveApplication (RateApp), then opens the store page of the app.
    void RateApp();
    // Shows the native privacy notice (the start-up sequence does not call it).
    void ShowGDPR();
    void OnGDPRAgreed();
    void OnGDPRCancel() {}
    void OnGDPROpenUlr() {}

    // The frame the runtime started in; start-up frames are counted from it.
    std::int64_t StartFrame() const { return _startFrame; }

protected:
    void Start() override;

private:
    void BaseInit();
    void CreateLoginDialog();
    engine::Routine LoadingFinishCo();
    void Trace(const std::string& line) const;
    std::int64_t FrameNow() const;

    bool _isOffline = true;
    std::shared_ptr<QUserData> _userData;
    engine::Ref<engine::RectTransform> _canvas;
    std::shared_ptr<const QTableGameConfig::Entry> _tableGameConfig;
    bool _iosPrivilege = false;
    QAudioManager* _audioManager = nullptr;
    bool _isGDPRAgreeThisTime = false;
    std::shared_ptr<InitTask> _gdprTask;
    std::shared_ptr<void> _anrSupervisor;
    std::int64_t _startFrame = 0;
    float _lastProgress = 0.0f;  // the loading bar's last value
};
