#include "game/playerdata/QUserDataSelectDialog.h"

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/playerdata/QAccountManager.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

void QUserDataSelectDialog::SetChoosing(bool choosing) {
    if (QAccountManager* manager = QAccountManager::Existing()) manager->IsDataChoosing = choosing;
}

// Choosing starts as soon as the chooser exists, so nothing slips through in the frame before it
// starts; the template's texts are keys that follow the language.
void QUserDataSelectDialog::Awake() {
    QGameDialogBase::Awake();
    SetChoosing(true);
    for (engine::UiText* label : {titleLabel.Get(), tipLabel.Get(), localButtonLabel.Get(), serverButtonLabel.Get(),
                                  localItem.Get() ? localItem->title.Get() : nullptr,
                                  serverItem.Get() ? serverItem->title.Get() : nullptr}) {
        if (label) QLocalizeLabel::FollowLanguage(*label);
    }
    if (engine::GameObject* close = closeButtonGo.Get()) close->SetActive(false);
}

QUserDataSelectDialog* QUserDataSelectDialog::Show(std::shared_ptr<QUserData> localData,
                                                   std::shared_ptr<QUserData> serverData, Callback callback) {
    QUIManager* manager = QUIManager::Instance();
    if (!manager) return nullptr;
    auto* dialog = dynamic_cast<QUserDataSelectDialog*>(manager->PushDialog("otherui", "Main_User_Data_Select_Dialog"));
    if (!dialog) return nullptr;
    dialog->Init(std::move(localData), std::move(serverData), std::move(callback));
    return dialog;
}

void QUserDataSelectDialog::Init(std::shared_ptr<QUserData> localData, std::shared_ptr<QUserData> serverData,
                                 Callback callback) {
    if (UserItem* row = localItem.Get()) row->Show(localData.get());
    if (UserItem* row = serverItem.Get()) row->Show(serverData.get());
    _callback = std::move(callback);
}

// One answer only: a second tap while the close clip plays must not load a copy twice.
void QUserDataSelectDialog::Choose(RecordMergeResult choice) {
    if (_answered) return;
    _answered = true;
    if (_callback) _callback(choice);
    OnClose();
}

void QUserDataSelectDialog::OnClose() {
    SetChoosing(false);
    QGameDialogBase::OnClose();
}

// A stack cleared under the chooser destroys it without a close.
void QUserDataSelectDialog::OnDestroy() {
    SetChoosing(false);
    QGameDialogBase::OnDestroy();
}

POMVALE_COMPONENT(QUserDataSelectDialog, "QUserDataSelectDialog", QGameDialogBase)
