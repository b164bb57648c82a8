/*
 * Shows a cloud record's level and gems and collects one yes-or-no answer for the caller's
 * callbacks. Init stores the callbacks, and Start raises the account manager's choosing flag.
 * Either button goes through Answer, which runs the matching callback and closes the dialog, and
 * closing lowers the flag.
 */
#include "game/online/QFaceBookLoginConfirmDialog.h"

#include <string>

#include "engine/scene/ComponentClass.h"
#include "game/playerdata/QAccountManager.h"
#include "game/playerdata/QUserData.h"

void QFaceBookLoginConfirmDialog::SetChoosing(bool choosing) {
    if (QAccountManager* manager = QAccountManager::Existing()) manager->IsDataChoosing = choosing;
}

void QFaceBookLoginConfirmDialog::Init(std::shared_ptr<QUserData> cloudRecord, std::function<void()> confirm,
                                       std::function<void()> cancel) {
    _confirmHdl = std::move(confirm);
    _cancelHdl = std::move(cancel);
    // With no record the labels keep their text, but both buttons still work because the callbacks
    // were stored first.
    if (!cloudRecord) return;
    if (engine::UiText* level = txtLevelServer.Get()) level->SetText(std::to_string(cloudRecord->GetLevel()));
    if (engine::UiText* gems = txtGemServer.Get()) gems->SetText(std::to_string(cloudRecord->GetGems()));
}

void QFaceBookLoginConfirmDialog::Start() {
    QGameDialogBase::Start();
    SetChoosing(true);
}

// One answer only: a second tap while the close clip plays must not switch or sign out twice.
void QFaceBookLoginConfirmDialog::Answer(const std::function<void()>& action) {
    if (_answered) return;
    _answered = true;
    if (action) action();
    OnClose();
}

void QFaceBookLoginConfirmDialog::OnClose() {
    SetChoosing(false);
    QGameDialogBase::OnClose();
}

void QFaceBookLoginConfirmDialog::OnDestroy() {
    // Repeats the reset for a dialog destroyed without OnClose; otherwise the flag would stay
    // raised.
    SetChoosing(false);
    QGameDialogBase::OnDestroy();
}

POMVALE_COMPONENT(QFaceBookLoginConfirmDialog, "QFaceBookLoginConfirmDialog", QGameDialogBase)
