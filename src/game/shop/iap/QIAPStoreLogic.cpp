/*
 * Turns purchase events into recorded, granted and displayed rewards. registerEvents wires the
 * flow: OnBuyProduct hands the row to QIAPManager, or to EditorBuyProduct for a debug purchase,
 * and the result is taken from a BuyProductDone event. Success goes through UserAcceptIap, which a
 * restore also calls directly; failure goes through HandleBuyError. UserAcceptIap sends the grants
 * first and only then passes the queued drops to HandleProductDrop, so the dialogs show what has
 * already been sent. The waiting overlay is raised at the start and taken down when the result
 * arrives.
 */
#include "game/shop/iap/QIAPStoreLogic.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/World.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/EndlessTreasureEvents.h"
#include "game/core/events/catalogue/PurchaseEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/home/rewards/QCommonRewardFullScreenDialog.h"
#include "game/platform/QIAPManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserIapData.h"
#include "game/playerdata/records/QSuperSaleData.h"
#include "game/shop/iap/QIapHelper.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/CommonUtilsLocalization.h"
#include "game/ui/overlays/QMainWaitingDialog.h"

namespace {

QUserData* Player() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime ? runtime->UserData().get() : nullptr;
}

void SendGlobal(EventPtr<QGameEvent> event) {
    if (QEventManager* bus = QEventManager::Existing()) bus->Send(std::move(event));
}

}  // namespace

void QIAPStoreLogic::registerEvents() {
    QGameEventComponent& events = GetEventComp();
    events.Listen<GameEvents::IapInit>([](GameEvents::IapInit*) {
        if (QIAPManager* manager = QIAPManager::Instance()) manager->Init();
    });
    // The listeners hold a checked reference instead of this, so an event that arrives after the
    // component is gone does nothing.
    engine::Ref<QIAPStoreLogic> self(this);
    events.Listen<GameEvents::BuyProduct>([self](GameEvents::BuyProduct* event) {
        if (self) self->OnBuyProduct(event);
    });
    events.Listen<GameEvents::BuyProductDone>([self](GameEvents::BuyProductDone* event) {
        if (self) self->OnBuyProductDone(event);
    });
    events.Listen<GameEvents::IapRestore>([self](GameEvents::IapRestore*) {
        if (self) self->OnRestore();
    });
}

void QIAPStoreLogic::OnBuyProduct(GameEvents::BuyProduct* event) {
    if (!event || !event->entry) return;
    QMainWaitingDialog::ShowWaiting();
    if (event->isDebug) {
        EditorBuyProduct(*event->entry);
        return;
    }
    if (QIAPManager* manager = QIAPManager::Instance()) manager->BuyProduct(*event->entry);
}

void QIAPStoreLogic::EditorBuyProduct(const QTableIapStore::Entry& row) {
    // The transaction id is the milliseconds since start: 12.5 seconds give "12500", and without a
    // current world it is "0".
    const double seconds =
        engine::World::HasCurrent() ? engine::World::Current().GetTime().TimeSinceStart() : 0.0;
    ReceiptItem receipt{std::to_string(static_cast<std::int64_t>(seconds * 1000.0)),
                        row.ProductIdentifierAndroid(), QNewTimeUtils::GetServerTime()};
    // Sending the same event that ends a store purchase runs the debug one through
    // OnBuyProductDone; the final true is isDebug, which later keeps it out of SendIapBI.
    GetEventComp().Send(GameEvents::BuyProductDone::Create(true, {receipt}, IapBuyError::None, true));
}

void QIAPStoreLogic::OnBuyProductDone(GameEvents::BuyProductDone* event) {
    if (!event) return;
    QMainWaitingDialog::HideWaiting();
    // The event goes back to its pool once the listeners returned: its fields are copied first.
    const bool success = event->success;
    const std::vector<ReceiptItem> receipts = event->receiptList;
    const IapBuyError error = event->error;
    const bool isDebug = event->isDebug;
    if (success) {
        UserAcceptIap(receipts, isDebug);
        GetEventComp().Send(GameEvents::AddTaskProcess::Create(DailyTaskType::iap, 1));
    } else {
        HandleBuyError(error);
    }
    GetEventComp().Send(GameEvents::IapBuyBehaviorFinished::Create(success));
}

bool QIAPStoreLogic::UserAcceptIap(const std::vector<ReceiptItem>& receipts, bool isDebug) {
    if (receipts.empty()) {
        GetEventComp().Send(GameEvents::DebugLog::Create("没有收据！但是成功了！what happened!"));
        return false;
    }
    QUserData* player = Player();
    // Read once before the first grant, so each report of a batch carries the same balance, not
    // one raised by an earlier receipt.
    const std::int64_t gemsBefore = player ? player->GetGems() : 0;
    auto queue = std::make_shared<std::deque<QDropHelper::DropDict>>();
    bool accepted = false;
    bool superSale = false;
    for (const ReceiptItem& receipt : receipts) {
        auto row = QIapHelper::GetIapEntryByProductId(receipt.productId);
        // A receipt whose product is not in the table is skipped without being recorded or
        // granted; the others still go through.
        if (!row) continue;
        if (player) {
            player->iapData().AddProduct(receipt.transactionId, receipt.productId, receipt.timeStamp);
            player->superSaleData().SetNeedGemTimes(0);
        }
        // An endless treasure row goes out whole in its own event, so its drops are neither rolled
        // nor queued here.
        if (QIapHelper::IsType(*row, IapItemType::Endless_Treasure)) {
            GetEventComp().Send(GameEvents::AcceptEndlessTreasure::Create(row));
        } else {
            if (QIapHelper::IsType(*row, IapItemType::SuperSale)) superSale = true;
            QDropHelper::DropDict drops = QIapHelper::GetIapEntryDrop(row.get());
            if (!drops.empty()) {
                queue->push_back(drops);
                // Each item is sent as its own copy, leaving the queued drops intact for the
                // dialog. The grant does not wait for that dialog, so a reward that cannot be
                // shown has still been sent.
                for (const auto& [itemId, item] : drops)
                    SendGlobal(GameEvents::UserAddItem::Create(std::make_shared<DropItem>(item),
                                                               ResourceSlot::Purchase, true));
            }
        }
        if (!isDebug) SendIapBI(row->Id(), row->Name(), gemsBefore);
        accepted = true;
    }
    if (superSale) {
        GetEventComp().Send(GameEvents::BuySuperSale::Create());
        if (QUIManager* manager = QUIManager::Existing()) {
            if (manager->FindDialogByName(kSuperSaleDialog)) manager->PopDialog(kSuperSaleDialog);
        }
    }
    if (!queue->empty()) {
        engine::Ref<QIAPStoreLogic> self(this);
        // The queue is shared because it outlives this call: the timer and each dialog's close
        // handler use the same deque.
        BehaviourExt::Delay(this, 0.0f, [self, queue] {
            if (self) self->HandleProductDrop(queue, [] {});
        });
    }
    return accepted;
}

void QIAPStoreLogic::HandleProductDrop(std::shared_ptr<std::deque<QDropHelper::DropDict>> queue,
                                       std::function<void()> callback) {
    // An empty queue ends the chain. Two drops run as follows: the first is shown, its closing
    // shows the second, and that one's closing finds the queue empty and runs callback.
    if (!queue || queue->empty()) {
        if (callback) callback();
        return;
    }
    // The drop is taken out before the dialog opens, so each call shortens the queue and the
    // recursion below must end.
    QDropHelper::DropDict rewards = std::move(queue->front());
    queue->pop_front();
    QCommonRewardFullScreenDialog* dialog = nullptr;
    try {
        dialog = QCommonRewardFullScreenDialog::ShowRewardDialog();
    } catch (const std::exception& error) {
        base::Log::Error(std::string("the purchase's reward cannot be shown: ") + error.what());
    }
    if (!dialog) {
        HandleProductDrop(queue, std::move(callback));
        return;
    }
    dialog->Init(rewards, "", "TID_UI_PURCHASE_SUCCESS_TITLE");
    engine::Ref<QIAPStoreLogic> self(this);
    // If the component is gone when the dialog closes, the chain stops and callback is not run.
    dialog->ClosedEvent.Add([self, queue, callback] {
        if (self) self->HandleProductDrop(queue, callback);
    });
}

const char* QIAPStoreLogic::ErrorText(IapBuyError error) {
    switch (error) {
        case IapBuyError::None:
            return "购买发生未知错误！";
        case IapBuyError::NotInitialized:
            return "没有初始化！";
        case IapBuyError::NoProduct:
            return "没有商品！";
        case IapBuyError::NetWorkError:
            return "网络错误！";
    }
    return "购买发生未知错误！";
}

void QIAPStoreLogic::HandleBuyError(IapBuyError error) {
    GetEventComp().Send(GameEvents::DebugSetValue::Create("IapBuyError", ErrorText(error)));
    if (QUIManager* manager = QUIManager::Existing()) {
        // A dialog that fails to open is only logged, so the error event below is still sent.
        try {
            manager->PushDialog("otherui", kFailedDialog);
        } catch (const std::exception& failure) {
            base::Log::Error(std::string("the purchase's failure cannot be shown: ") + failure.what());
        }
    }
    GetEventComp().Send(GameEvents::BI_IapError::Create(static_cast<int>(error)));
}

void QIAPStoreLogic::SendIapBI(int iapId, const std::string& name, std::int64_t gemsBefore) {
    GetEventComp().Send(GameEvents::BI_Iap::Create(iapId, name, gemsBefore));
}

std::string QIAPStoreLogic::GetIapEntryDropIds(const QTableIapStore::Entry& row) {
    std::string ids;
    // Drops of 12, 0 and 7 give "12 7"; a row without positive ids gives an empty string.
    for (int dropId : row.Drop()) {
        if (dropId <= 0) continue;
        if (!ids.empty()) ids += ' ';
        ids += std::to_string(dropId);
    }
    return ids;
}

void QIAPStoreLogic::OnRestore() {
    QMainWaitingDialog::ShowWaiting();
    QIAPManager* manager = QIAPManager::Instance();
    // No callback will come without a manager, so the overlay has to be taken down here.
    if (!manager) return QMainWaitingDialog::HideWaiting();
    engine::Ref<QIAPStoreLogic> self(this);
    manager->RestorePurchases([self](bool ok, std::vector<ReceiptItem> receipts) {
        QMainWaitingDialog::HideWaiting();
        if (!ok) {
            CommonUtils::Prompt("TID_UI_RESTORE_FAILED");
            return;
        }
        // Restored receipts take the same path as bought ones, with isDebug false so they are
        // reported too. The success prompt needs at least one receipt that matched a row.
        if (self && !receipts.empty() && self->UserAcceptIap(receipts, false))
            CommonUtils::Prompt("TID_UI_RESTORE_SUCCESS");
    });
}

POMVALE_COMPONENT(QIAPStoreLogic, "QIAPStoreLogic", QLogicBase)
