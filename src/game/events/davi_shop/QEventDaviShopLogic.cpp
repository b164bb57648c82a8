/*
 * Runs the candy shop's life on events: opening, collecting candies, offering the start pop-up,
 * showing the shop and paying rewards. The player's shop record holds the candies and claims,
 * while candyAddCount is a passing number for the home button's animation. A candy or claim
 * changes the record first, then SyncCandyCount tells the screens and the menu dot is computed
 * again. The opening pop-up matters beyond its display, because candies are accepted only once it
 * has been marked as shown.
 */
#include "game/events/davi_shop/QEventDaviShopLogic.h"

#include <stdexcept>
#include <string>

#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/CandyShopEvents.h"
#include "game/core/events/catalogue/LiveEventEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/events/davi_shop/QDaviShopHelper.h"
#include "game/events/live/QEventHelper.h"
#include "game/gametools/QGameTools.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/home/rewards/QCommonRewardFullScreenDialog.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/playerdata/records/QDaviShopData.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"

int QEventDaviShopLogic::EventId() const {
    return QEventHelper::GetEventIdByType(QDaviShopHelper::EVENT_TYPE);
}

void QEventDaviShopLogic::registerEvents() {
    QMenuButtonManager::Instance().SetVisible(MenuButtonId::DaviShop, true);
    // The count is static and outlives any one player, so it is cleared here and again when user
    // data loads.
    QDaviShopHelper::candyAddCount = 0;
    auto& events = GetEventComp();
    engine::Ref<QEventDaviShopLogic> self(this);
    events.Listen<GameEvents::EventOpen>([self](GameEvents::EventOpen* e) {
        // Only a new opening of this very event opens the record; other openings leave it as it
        // is.
        if (!self || !e || !e->isNew || e->eventId != self->EventId()) return;
        if (QDaviShopData* shop = QDaviShopHelper::DaviShopData()) shop->Open();
        self->NotifyDaviShopReward();
        self->GetEventComp().Send(GameEvents::EventOpenDone::Create(*e));
    });
    events.Listen<GameEvents::IosPrivilegeOpenEvent>([self](GameEvents::IosPrivilegeOpenEvent* e) {
        if (!self || !e || e->eventId != self->EventId()) return;
        if (QDaviShopData* shop = QDaviShopHelper::DaviShopData()) shop->SetIsPopStart(true);
        self->GetEventComp().Send(GameEvents::DaviShopOpenDialogClose::Create());
    });
    events.Listen<GameEvents::IosPrivilegeGot>([self](GameEvents::IosPrivilegeGot*) {
        // A running shop that does not yet count as open is opened through the event handled
        // above, which marks the pop-up as shown and closes the opening dialog.
        if (self && QDaviShopHelper::IsEventRunning() && !QDaviShopHelper::IsEventOpen(true))
            self->GetEventComp().Send(GameEvents::IosPrivilegeOpenEvent::Create(self->EventId()));
    });
    events.Listen<GameEvents::UserDataLoaded>([self](GameEvents::UserDataLoaded*) {
        QDaviShopHelper::candyAddCount = 0;
        if (self) self->NotifyDaviShopReward();
    });
    events.Listen<GameEvents::OpenDaviShopDialog>([](GameEvents::OpenDaviShopDialog*) {
        QGameTools::CheckNetwork([](bool online) {
            // The manager is looked up inside the callback, when the network answer is in, as it
            // may not exist by then.
            QUIManager* manager = QUIManager::Existing();
            if (!online || !manager) return;
            try {
                manager->PushDialog("otherui", "Main_Davi_Shop_Dialog");
            } catch (const std::invalid_argument& error) {
                base::Log::Error(std::string("The candy shop cannot be shown: ") + error.what());
            }
        });
    });
    events.Listen<GameEvents::CandyAdd>([self](GameEvents::CandyAdd* e) {
        // Candies arriving before the opening pop-up, or after a long time offline, are dropped
        // and not saved for later.
        if (!self || !e || !QDaviShopHelper::IsEventOpen(true)) return;
        QDaviShopData* shop = QDaviShopHelper::DaviShopData();
        if (!shop) return;
        // Only the last level's candies count up on the home button; all of them are kept.
        if (e->needAddAnimation) QDaviShopHelper::candyAddCount = e->candyCount;
        shop->AddCandyCount(e->candyCount);
        self->NotifyDaviShopReward();
        self->GetEventComp().Send(GameEvents::SyncCandyCount::Create());
    });
    // Once the home pop-ups are through, the number is cleared, so it is not counted up a second
    // time.
    events.Listen<GameEvents::PopDialogsFinish>(
        [](GameEvents::PopDialogsFinish*) { QDaviShopHelper::candyAddCount = 0; });
    events.Listen<GameEvents::TryPopDialog>([](GameEvents::TryPopDialog* e) {
        if (!e || e->eventType != PopEvent::davi_shop_start) return;
        QDaviShopData* shop = QDaviShopHelper::DaviShopData();
        QGameDialogBase* dialog = nullptr;
        if (shop && QDaviShopHelper::IsEventRunning() && !shop->isPopStart()) {
            // The mark is set before the push, so the shop counts as started and the pop-up is not
            // offered again, even if no dialog comes back.
            shop->SetIsPopStart(true);
            dialog = QEventHelper::PushStartPopup(EventName::DaviShop, "Main_Davi_Shop_Open_Dialog");
        }
        if (e->trigger) e->trigger(engine::Ref<QGameDialogBase>(dialog));
    });
    events.Listen<GameEvents::DaviShopClaimedReward>([self](GameEvents::DaviShopClaimedReward* e) {
        if (self && e) self->ClaimReward(e->rewardId, e->callback);
    });
}

void QEventDaviShopLogic::NotifyDaviShopReward() {
    const int id = QDaviShopHelper::GetNoClaimedReward();
    auto row = id > 0 ? QTableManager::Instance().GetEventDaviShopByID(id) : nullptr;
    QDaviShopData* shop = QDaviShopHelper::DaviShopData();
    // Id 0 means an empty track; the dot then keeps its last state.
    if (!row || !shop) return;
    // The dot lights when the candies reach the price of the row: at a price of 30, 29 leaves it
    // dark and 30 lights it.
    QMenuButtonManager::Instance().SetNotify(MenuButtonId::DaviShop,
                                             shop->CandyCount() >= QGameTools::GetDaviShopCandyCount(*row));
}

void QEventDaviShopLogic::ClaimReward(int rewardId, const std::function<void(bool)>& callback) {
    auto row = QTableManager::Instance().GetEventDaviShopByID(rewardId);
    QDaviShopData* shop = QDaviShopHelper::DaviShopData();
    if (!row || !shop) return;
    // The record accepts or refuses the claim before anything is granted, and a refusal is
    // reported to the caller with false.
    if (!shop->ClaimedReward(rewardId)) {
        if (callback) callback(false);
        return;
    }
    auto& events = GetEventComp();
    events.Send(GameEvents::SyncCandyCount::Create());
    const auto items = QDropHelper::GetDropItems(row->Drop(), false).value_or(QDropHelper::DropDict{});
    // Items are granted before the page is built, so a page that fails to open costs the player
    // nothing.
    for (const auto& [itemId, item] : items)
        events.Send(GameEvents::UserAddItem::Create(std::make_shared<const DropItem>(item),
                                                    ResourceSlot::DaviShop, true));
    QCommonRewardFullScreenDialog* reward = nullptr;
    try {
        reward = QCommonRewardFullScreenDialog::ShowRewardDialog();
    } catch (const std::invalid_argument& error) {
        base::Log::Error(std::string("The candy shop's reward page cannot be shown: ") + error.what());
    }
    if (reward) {
        reward->Init(items, "TID_GET_REWARD_DESC", "TID_GET_REWARD_TITLE");
        // Success is reported only when the page closes. The callback is captured by value,
        // because the parameter is a reference that may be gone by then.
        reward->ClosedEvent.Add([callback] {
            if (callback) callback(true);
        });
    } else if (callback) {
        // No reward page to close: the claim still went through.
        callback(true);
    }
    // The claim has moved the next reward on and may have changed the candies, so the dot is
    // computed anew.
    NotifyDaviShopReward();
    QEventHelper::SendEventReward(QDaviShopHelper::EVENT_TYPE);
}

POMVALE_COMPONENT(QEventDaviShopLogic, "QEventDaviShopLogic", QLogicBase)
