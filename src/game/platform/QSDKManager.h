#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "game/core/base/Singleton.h"

class QGameEventComponent;

// The game's receiver of the native library's reports. Each receiver runs on the main thread, logs
// one line and sends an SDKManagerEvents event or runs one of the privacy-notice actions the
// runtime stored. It also drains a locked queue of actions that other threads hand to the main
// thread, one frame at a time.
class QSDKManager : public Singleton<QSDKManager> {
public:
    using Action = std::function<void()>;

    // --- Receivers ---
    void TavikSDK_RequestIosNotificationAuthorization(const std::string& param);
    void TavikSDK_GetNotificationSettings(const std::string& param);
    void TavikSDK_NativeShareDone(const std::string& param);
    void TavikSDK_SucceedInSavingImageToGallery();
    void TavikSDK_FailedToSaveImageToGallery();
    void TavikSDK_SucceedInSavingVideoToGallery();
    void TavikSDK_FailedToSaveVideoToGallery();
    void TavikSDK_SucceedInGrantingPermissionToGallery();
    void TavikSDK_FailedToGrantPermissionToGallery();
    void TavikSDK_FailedToShareFbm(const std::string& errorMessage);
    void TavikSDK_SucceedInSharingFbm();
    void TavikSDK_CancelShareFbm();
    void TavikSDK_GdprAgree();
    void TavikSDK_GdprCancel();
    void TavikSDK_OpenGdprUrl();
    // The tracking-permission answer, from any thread: the state as decimal text.
    static void RequestIDFADone(const std::string& stateStr);

    // Replaces the three privacy-notice actions; an empty one does nothing.
    void SetGdprCallbacks(Action onGdprAgree, Action onGdprCancel, Action onGdprOpenUrl);
    // Queues an action for the main thread's next frame; safe from any thread.
    static void ExecuteOnMainThread(Action action);
    // Runs the queued actions in order, those they queue included. An action that throws ends this
    // frame's run: the rest wait for the next frame.
    void DrainQueue();

    // Whether the system answered the notification-permission question with "authorized".
    bool SysNotificationSwitch() const { return _sysNotificationSwitch; }

    // Drops the queue (tests).
    static void ResetForTests();

protected:
    void Start() override;
    void Update() override { DrainQueue(); }

private:
    QGameEventComponent& Events();

    QGameEventComponent* m_Ec = nullptr;
    bool _sysNotificationSwitch = false;
    Action m_onGdprAgree;
    Action m_onGdprCancel;
    Action m_onGdprOpenUrl;

    inline static std::mutex _queueLock;
    inline static std::deque<Action> _executeOnMainThreadQueue;
};
