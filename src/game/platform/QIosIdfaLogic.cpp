/*
 * Opens the tracking guide and passes the answer on to whoever asked for it. A reward video is
 * answered through the guide if it opened, otherwise with true at once. The answer from the
 * settings comes on resume, when OnResume hands the current permission to the callback stored by
 * SetJumpToAppSettingCallback.
 */
#include "game/platform/QIosIdfaLogic.h"

#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/SceneManager.h"
#include "game/platform/PlatformHooks.h"
#include "game/platform/QMainIdfaGuidDialog.h"
#include "game/ui/dialogs/QUIManager.h"

POMVALE_COMPONENT(QIosIdfaLogic, "QIosIdfaLogic", QLogicBase)

void QIosIdfaLogic::Awake() {
    engine::Ref<QIosIdfaLogic> self(this);
    _pauseCallback = engine::Application::OnPause([self](bool paused) {
        if (!paused && self) self->OnResume();
    });
    QLogicBase::Awake();
}

void QIosIdfaLogic::OnDestroy() {
    // Ids from OnPause are taken as valid from 0 up; -1 means no callback is registered.
    if (_pauseCallback >= 0) engine::Application::RemoveCallback(_pauseCallback);
    _pauseCallback = -1;
    QLogicBase::OnDestroy();
}

void QIosIdfaLogic::OnResume() {
    if (!_jumpToAppSettingCallback) return;
    // Taken out of the field before the call, so that it runs once and may itself set a new
    // callback.
    auto callback = std::move(_jumpToAppSettingCallback);
    _jumpToAppSettingCallback = nullptr;
    callback(QPlatformUtils::Instance().GetIosIDFAState() == IOSIDFAState::Authorized);
}

QMainIdfaGuidDialog* QIosIdfaLogic::PushGuide(std::function<void(bool)> callback) {
    QUIManager* manager = QUIManager::Instance();
    if (!manager) return nullptr;
    QGameDialogBase* dialog = nullptr;
    try {
        dialog = manager->PushDialog(kBundle, kDialog);
    } catch (const std::exception& error) {
        base::Log::Exception("tracking guide", error);
        return nullptr;
    }
    auto* guide = dialog ? dialog->SceneObject().GetComponent<QMainIdfaGuidDialog>() : nullptr;
    if (guide) guide->Init(std::move(callback));
    return guide;
}

void QIosIdfaLogic::ShowRvIdfaDialog(IOSIDFAState state, std::shared_ptr<const QTableAdsVideo::Entry>,
                                     std::function<void(bool)> callback) {
    const auto& playing = QPlatformHooks::Current().isPlayingBoard;
    if (state == IOSIDFAState::Denied && !(playing && playing())) {
        // The guide answers: false from its no button, and the settings' answer from its yes.
        if (PushGuide(callback)) return;
    }
    if (callback) callback(true);
}

QGameDialogBase* QIosIdfaLogic::ShowInterAdIdfaDialog(IOSIDFAState state) {
    if (state == IOSIDFAState::Denied) PushGuide(nullptr);
    return nullptr;
}
