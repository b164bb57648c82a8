/*
 * Counts open waiting requests in a static depth and keeps one shared overlay for them, loaded on
 * first need. The component on that overlay sets the message and turns the spinner.
 */
#include "game/ui/overlays/QMainWaitingDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

void QMainWaitingDialog::ShowWaiting(const std::string& tid) {
    ++waitingDepth;
    // Loaded again if the earlier overlay no longer exists.
    if (!_currentDialog) {
        QUIManager* manager = QUIManager::Instance();
        if (manager)
            _currentDialog =
                engine::Ref<engine::GameObject>(manager->LoadTemplate("otherui", "Main_Waiting_Dialog"));
    }
    engine::GameObject* overlay = _currentDialog.Get();
    if (!overlay) return;  // the depth still counts
    overlay->SetActive(true);
    overlay->SetAsLastSibling();
    // Runs for nested requests too, so the latest one decides the message.
    if (auto* waiting = overlay->GetComponent<QMainWaitingDialog>()) waiting->SetUp(tid);
}

void QMainWaitingDialog::HideWaiting() {
    --waitingDepth;
    if (waitingDepth > 0) return;
    // A surplus hide takes the depth to -1; resetting it keeps the next request starting from 1.
    waitingDepth = 0;
    if (engine::GameObject* overlay = _currentDialog.Get()) overlay->SetActive(false);
}

void QMainWaitingDialog::ResetForTests() {
    waitingDepth = 0;
    _currentDialog = nullptr;
}

void QMainWaitingDialog::SetUp(const std::string& tid) {
    engine::UiText* line = message.Get();
    if (!line) return;
    line->Owner().SetActive(!tid.empty());
    if (!tid.empty()) QLocalizeLabel::SetText(*line, tid);
}

void QMainWaitingDialog::Update() {
    engine::GameObject* icon = rotateObj.Get();
    if (!icon) return;
    // The frame time smoothed over recent frames, so that one slow frame does not jerk the spinner.
    const float delta = Owner().GetWorld().GetTime().DeltaTime();
    // A negative value means no frame has been measured yet. After that a fifth of the difference
    // is taken over: from 0.016 s, a frame of 0.116 s moves it only to 0.036 s.
    _smoothedDelta = _smoothedDelta < 0.0f ? delta : _smoothedDelta + (delta - _smoothedDelta) * 0.2f;
    auto& transform = icon->GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() + rotateSpeed * _smoothedDelta);
}

POMVALE_COMPONENT(QMainWaitingDialog, "QMainWaitingDialog", QComponentBase)
