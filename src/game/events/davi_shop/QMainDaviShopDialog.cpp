/*
 * Offers one track reward at a time and lets the player buy it with candies. Start draws it
 * through Init and then refreshes the countdown every second. Init picks the next unclaimed reward
 * and keeps its id, OnBuy sends a claim for that id, and a successful claim runs Init again.
 */
#include "game/events/davi_shop/QMainDaviShopDialog.h"

#include <string>

#include "engine/scene/ComponentClass.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/CandyShopEvents.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/core/utils/CommonUtilsTime.h"
#include "game/events/davi_shop/QDaviShopHelper.h"
#include "game/events/live/QEventHelper.h"
#include "game/gametools/QGameTools.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/playerdata/records/QDaviShopData.h"
#include "game/ui/localization/CommonUtilsLocalization.h"

void QMainDaviShopDialog::Start() {
    QGameDialogBase::Start();
    engine::Ref<QMainDaviShopDialog> self(this);
    GetEventComp().Listen<GameEvents::ClickAddCandy>([self](GameEvents::ClickAddCandy*) {
        if (self) QEventHelper::PlayFromEventDialog(*self);
    });
    Init();
    UpdateCountDown();
    CommonUtils::ScheduleTimedCallback(SceneObject(), 1.0f, [self] {
        // Returning true ends the timer, so it stops once the dialog is gone.
        if (!self) return true;
        self->UpdateCountDown();
        return false;
    });
}

void QMainDaviShopDialog::Init() {
    engine::RectTransform* grid = rewardGrid.Get();
    engine::GameObject* sign = plus.Get();
    if (!grid) return;
    // The plus sign waits beside the grid while the grid is emptied.
    if (sign) {
        sign->SetParent(grid->Owner().Parent(), false);
        sign->SetActive(false);
    }
    // Whatever still sits under the grid goes here, which is why the sign had to be moved out
    // first.
    CommonUtils::RemoveAllChildren(grid->Owner().GetTransform());
    // Kept so that OnBuy claims the reward on display and does not look up the next one again.
    _rewardId = QDaviShopHelper::GetNoClaimedReward();
    auto row = QTableManager::Instance().GetEventDaviShopByID(_rewardId);
    if (!row) return;
    const auto items = QDropHelper::GetDropItems(row->Drop(), true).value_or(QDropHelper::DropDict{});
    bool first = true;
    for (const auto& [itemId, item] : items) {
        QGameTools::ShowNormalItem(grid->Owner().GetTransform(), item, 1.4f, false);
        // The sign is added right after the first item: three items give item, plus, item, item,
        // while a single item leaves it hidden.
        if (first && items.size() > 1 && sign) {
            sign->SetParent(&grid->Owner(), false);
            sign->SetActive(true);
        }
        first = false;
    }
    if (engine::UiText* price = candyPriceLabel.Get())
        price->SetText(std::to_string(QGameTools::GetDaviShopCandyCount(*row)));
}

void QMainDaviShopDialog::OnBuy() {
    auto row = QTableManager::Instance().GetEventDaviShopByID(_rewardId);
    QDaviShopData* shop = QDaviShopHelper::DaviShopData();
    if (!row || !shop) return;
    // Having exactly the price is enough: 50 candies buy a reward that costs 50.
    if (shop->CandyCount() < QGameTools::GetDaviShopCandyCount(*row)) {
        CommonUtils::Prompt("TID_UI_CANDY_NOT_ENOUGH");
        return;
    }
    engine::Ref<QMainDaviShopDialog> self(this);
    // No candies are taken here; the event's handler reports back, and only a confirmed claim
    // moves the dialog on.
    GetEventComp().Send(GameEvents::DaviShopClaimedReward::Create(_rewardId, [self](bool claimed) {
        if (self && claimed) self->Init();
    }));
}

void QMainDaviShopDialog::UpdateCountDown() {
    if (engine::UiText* label = countDownLabel.Get())
        label->SetText(QEventHelper::CountdownText(EventName::DaviShop));
}

POMVALE_COMPONENT(QMainDaviShopDialog, "QMainDaviShopDialog", QGameDialogBase)
