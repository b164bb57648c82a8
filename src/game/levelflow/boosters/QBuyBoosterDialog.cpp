/*
 * Sells one pack of a booster for gems and reports the outcome through a callback. Show pushes the
 * dialog and passes the id and callback to Init, which stores them for the texts and the later
 * purchase. OnBuy3 asks for the payment, whose answer arrives in a lambda; a paid purchase and
 * OnClose both end in FinishBuy, which uses the callback up.
 */
#include "game/levelflow/boosters/QBuyBoosterDialog.h"

#include "engine/render/Sprite.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/gametools/QGameTools.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "game/ui/resources/QNewResourceManager.h"

QBuyBoosterDialog* QBuyBoosterDialog::Show(const std::string& boosterId, Callback callback) {
    QUIManager* manager = QUIManager::Instance();
    if (!manager) return nullptr;
    // The cast gives null when nothing was pushed and also when the dialog is of another type. The
    // callback is then dropped without being called, so the caller has to check the result.
    auto* dialog = dynamic_cast<QBuyBoosterDialog*>(manager->PushDialog("otherui", "Main_Buy_Booster"));
    if (dialog) dialog->Init(boosterId, std::move(callback));
    return dialog;
}

void QBuyBoosterDialog::Init(std::string boosterId, Callback callback) {
    _id = std::move(boosterId);
    _callback = std::move(callback);
    InitUI();
}

void QBuyBoosterDialog::InitUI() {
    auto row = QTableManager::Instance().GetM3BoosterByID(_id);
    // Amount and price need just this row and are set before the item lookup, so they appear even
    // when the item row is missing.
    if (!row) return;
    if (num) num->SetText("x" + std::to_string(row->BuyNum()));
    if (price) price->SetText(std::to_string(row->Buy3Price()));
    auto item = QTableManager::Instance().GetItemByID(QGameTools::GetBoosterItemId(_id));
    if (!item) return;
    if (icon) {
        if (QNewResourceManager* resources = QNewResourceManager::Instance())
            if (auto sprite = resources->LoadFromAssetBundle<engine::Sprite>("common", item->Icon()))
                icon->SetOverrideSprite(sprite);
    }
    if (desc) QLocalizeLabel::SetText(*desc, item->Desc());
    if (title) QLocalizeLabel::SetText(*title, item->Title());
}

void QBuyBoosterDialog::OnBuy3() {
    if (auto row = QTableManager::Instance().GetM3BoosterByID(_id))
        BuyBooster(row->BuyNum(), row->Buy3Price());
}

void QBuyBoosterDialog::BuyBooster(int buyNum, int gemCost) {
    engine::Ref<QBuyBoosterDialog> self(this);
    const std::string id = _id;
    // A refused payment changes nothing: the dialog stays open and keeps its callback, so the
    // player can try again or close it.
    auto paid = [self, id, buyNum, gemCost](bool success) {
        if (!success || !self) return;
        if (QEventManager* bus = QEventManager::Instance())
            bus->Send(GameEvents::UserAddItem::Create(QGameTools::GetBoosterItemId(id), buyNum,
                                                      ResourceSlot::BuyBooster, true));
        // Success is reported before the dialog is popped. Should the pop lead to OnClose, its
        // failure report finds the callback already used up.
        self->FinishBuy(true, gemCost);
        if (QUIManager* manager = self->dialogManager()) manager->PopDialog(self.Get());
    };
    GetEventComp().Send(GameEvents::UserCheckAndCostItem::Create(ItemType::GEM, gemCost, std::move(paid),
                                                                 ResourceSlot::BuyBooster));
}

void QBuyBoosterDialog::OnClose() {
    QGameDialogBase::OnClose();
    FinishBuy(false, 0);
}

// The callback is moved out and the member cleared before the call, so a callback that closes this
// dialog cannot be run a second time. The explicit nullptr is needed because a moved-from
// std::function is not guaranteed to be empty.
void QBuyBoosterDialog::FinishBuy(bool success, int gemCost) {
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(success, gemCost);
}

POMVALE_COMPONENT(QBuyBoosterDialog, "QBuyBoosterDialog", QGameDialogBase)
