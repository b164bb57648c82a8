/*
 * Passes the native library's reports on to the game, as events or as calls of stored actions. The
 * receivers send through Events(), which finds the event component on first need. Reports from
 * other threads go through ExecuteOnMainThread into a locked static queue, which Update empties
 * each frame; RequestIDFADone takes that way itself, while the other receivers act at once and
 * must already be on the main thread.
 */
#include "game/platform/QSDKManager.h"

#include <charconv>

#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/platform/QPlatformUtils.h"
#include "game/platform/SDKManagerEvents.h"

POMVALE_COMPONENT(QSDKManager, "QSDKManager", QComponentBase)

using namespace SDKManagerEvents;

void QSDKManager::Start() { m_Ec = &GetEventComp(); }

// Fills the same pointer as Start, whichever runs first, so receivers should use this and not the
// member.
QGameEventComponent& QSDKManager::Events() {
    // A report may come before the first frame started the component.
    if (!m_Ec) m_Ec = &GetEventComp();
    return *m_Ec;
}

void QSDKManager::TavikSDK_RequestIosNotificationAuthorization(const std::string& param) {
    base::Log::Info("[IOS NOTIFY] request cb " + param);
    // Any text other than exactly "authorized" turns the switch off. It is set before the event
    // goes out, so a handler that reads SysNotificationSwitch sees the new state.
    _sysNotificationSwitch = param == "authorized";
    Events().Send(SDKManagerCB::Create(CBType::TavikSDK_RequestIosNotificationAuthorization, param));
}

void QSDKManager::TavikSDK_GetNotificationSettings(const std::string& param) {
    base::Log::Info("[IOS NOTIFY] get cb " + param);
    // Shares the switch with the permission request above; the latest of the two reports wins.
    _sysNotificationSwitch = param == "authorized";
    Events().Send(SDKManagerCB::Create(CBType::TavikSDK_GetNotificationSettings, param));
}

void QSDKManager::TavikSDK_NativeShareDone(const std::string& param) {
    base::Log::Info("[NativeShare] get cb " + param);
    Events().Send(SDKManagerCB::Create(CBType::TavikSDK_NativeShareDone, param));
}

void QSDKManager::TavikSDK_SucceedInSavingImageToGallery() {
    base::Log::Info("TavikSDK_SucceedInSavingImageToGalleryDone");
    // One event type serves both outcomes of saving an image, with the flag telling success from
    // failure; videos have their own type.
    Events().Send(SaveImageToGalleryDone::Create(true));
}

void QSDKManager::TavikSDK_FailedToSaveImageToGallery() {
    base::Log::Info("TavikSDK_FailedToSaveImageToGalleryDone");
    Events().Send(SaveImageToGalleryDone::Create(false));
}

void QSDKManager::TavikSDK_SucceedInSavingVideoToGallery() {
    base::Log::Info("TavikSDK_SucceedInSavingVideoToGalleryDone");
    Events().Send(SaveVideoToGalleryDone::Create(true));
}

void QSDKManager::TavikSDK_FailedToSaveVideoToGallery() {
    base::Log::Info("TavikSDK_FailedToSaveVideoToGalleryDone");
    Events().Send(SaveVideoToGalleryDone::Create(false));
}

void QSDKManager::TavikSDK_SucceedInGrantingPermissionToGallery() {
    base::Log::Info("TavikSDK_SucceedInGrantingPermissionToGallery");
    Events().Send(SucceedInGrantingPermissionToGallery::Create());
}

void QSDKManager::TavikSDK_FailedToGrantPermissionToGallery() {
    base::Log::Info("TavikSDK_FailedToGrantPermissionToGallery");
    Events().Send(FailedToGrantPermissionToGallery::Create());
}

void QSDKManager::TavikSDK_FailedToShareFbm(const std::string& errorMessage) {
    base::Log::Info("TavikSDK_FailedToShareFbm(errorMessage: " + errorMessage + ")");
    Events().Send(FailedToShareFbm::Create(errorMessage));
}

void QSDKManager::TavikSDK_SucceedInSharingFbm() {
    base::Log::Info("TavikSDK_SucceedInSharingFbm");
    Events().Send(SucceedInSharingFbm::Create());
}

void QSDKManager::TavikSDK_CancelShareFbm() {
    base::Log::Info("TavikSDK_CancelShareFbm");
    Events().Send(CancelShareFbm::Create());
}

void QSDKManager::TavikSDK_GdprAgree() {
    base::Log::Info("TavikSDK_GdprAgree");
    // The privacy-notice reports send no event: they reach only the action set by
    // SetGdprCallbacks, which stays stored and runs again on a further report.
    if (m_onGdprAgree) m_onGdprAgree();
}

void QSDKManager::TavikSDK_GdprCancel() {
    base::Log::Info("TavikSDK_GdprCancel");
    if (m_onGdprCancel) m_onGdprCancel();
}

void QSDKManager::TavikSDK_OpenGdprUrl() {
    base::Log::Info("TavikSDK_OpenGdprUrl");
    if (m_onGdprOpenUrl) m_onGdprOpenUrl();
}

void QSDKManager::RequestIDFADone(const std::string& stateStr) {
    // The text is captured by value, since the caller's string may be gone when the action runs in
    // a later frame.
    ExecuteOnMainThread([stateStr] {
        base::Log::Info("RequestIDFADone");
        QPlatformUtils& platform = QPlatformUtils::Instance();
        // Checked on the main thread, when the action runs; with no callback set the answer is
        // dropped.
        if (!platform.requestIDFACallback) return;
        int state = 0;
        const char* end = stateStr.data() + stateStr.size();
        // Reading stops at the first character that is no digit, so the end has to be compared as
        // well: "2" gives 2, while "2x" stops early and gives 0. Empty text reports an error and
        // gives 0 too.
        auto [at, error] = std::from_chars(stateStr.data(), end, state);
        // Anything but a whole decimal number reads as UnderIOS14.
        if (error != std::errc() || at != end) state = 0;
        // Taken out before the call, so that a callback that asks again is not cleared.
        auto callback = std::move(platform.requestIDFACallback);
        // A moved-from std::function is not guaranteed to be empty, so it is cleared explicitly;
        // the check above depends on that.
        platform.requestIDFACallback = nullptr;
        callback(static_cast<QPlatformUtils::IOSIDFAState>(state));
    });
}

void QSDKManager::SetGdprCallbacks(Action onGdprAgree, Action onGdprCancel, Action onGdprOpenUrl) {
    // All three are replaced together, so an empty argument removes the earlier action.
    m_onGdprAgree = std::move(onGdprAgree);
    m_onGdprCancel = std::move(onGdprCancel);
    m_onGdprOpenUrl = std::move(onGdprOpenUrl);
}

void QSDKManager::ExecuteOnMainThread(Action action) {
    // The queue is static, so actions can be handed over before the component exists; they wait
    // until an instance drains them.
    std::lock_guard lock(_queueLock);
    _executeOnMainThreadQueue.push_back(std::move(action));
}

void QSDKManager::DrainQueue() {
    // Goes on until the queue is empty, including actions added meanwhile. An action that queues
    // itself again every time would keep this frame from ending.
    for (;;) {
        Action next;
        {
            std::lock_guard lock(_queueLock);
            if (_executeOnMainThreadQueue.empty()) return;
            // Taken off the queue before it runs, so an action that throws is not repeated in the
            // next frame.
            next = std::move(_executeOnMainThreadQueue.front());
            _executeOnMainThreadQueue.pop_front();
        }
        // Run outside the lock, so that an action may queue further ones. One that throws leaves
        // the rest for the next frame; the frame loop logs it.
        if (next) next();
    }
}

void QSDKManager::ResetForTests() {
    // Locked like the other accesses, as another thread may be adding an action at this moment.
    std::lock_guard lock(_queueLock);
    _executeOnMainThreadQueue.clear();
}
