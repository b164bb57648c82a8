/*
 * Show pushes the box and stores the caller's wishes in it; each button press then arrives in
 * OnButton, which reports the index and may close the box.
 */
#include "game/ui/dialogs/QCommonMessageDialog.h"

#include "engine/scene/ComponentClass.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

// The template's own texts are keys too: they follow the language like the caller's.
void QCommonMessageDialog::Awake() {
    QGameDialogBase::Awake();
    for (engine::UiText* label :
         {titleBar.Get(), titleLabel.Get(), messageLabel.Get(), buttonOneLabel.Get()}) {
        if (label) QLocalizeLabel::FollowLanguage(*label);
    }
}

// Gives null when there is no manager or the pushed dialog is not a message box; the callback is
// then dropped without a call.
QCommonMessageDialog* QCommonMessageDialog::Show(bool showClose, ButtonCallback callback,
                                                 bool clickAndClose) {
    QUIManager* manager = QUIManager::Instance();
    if (!manager) return nullptr;
    auto* box = dynamic_cast<QCommonMessageDialog*>(manager->PushDialog("otherui", "Common_Message_Dialog"));
    if (!box) return nullptr;
    box->_callback = std::move(callback);
    if (engine::GameObject* close = box->closeButtonGo.Get()) close->SetActive(showClose);
    box->_clickAndClose = clickAndClose;
    return box;
}

void QCommonMessageDialog::OnButton(int index) {
    if (_callback) _callback(index);
    // Closing comes after the callback and applies to the close button too; without the flag, the
    // box stays open until something else closes it.
    if (_clickAndClose) OnClose();
}

POMVALE_COMPONENT(QCommonMessageDialog, "QCommonMessageDialog", QGameDialogBase)
