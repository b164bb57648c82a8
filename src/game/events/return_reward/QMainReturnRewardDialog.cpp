/*
 * Grants the gift at Start and uses the claim button only to move on. OnClaim takes the
 * return-closed handlers, pops the dialog, shows the reward screen and runs the handlers when that
 * screen closes. The handlers travel in a shared list, so they outlive this dialog.
 */
#include "game/events/return_reward/QMainReturnRewardDialog.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/events/DailyDialogs.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/home/rewards/QCommonRewardFullScreenDialog.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace GameEvents::ui::ReturnReward {

void QMainReturnRewardDialog::Start() {
    QGameDialogBase::Start();
    const QUserData* player = gamerules::Player();
    // Only a returnReward of 1 picks the first text; any other value, or no player, picks the
    // second.
    if (engine::UiText* text = desc.Get())
        QLocalizeLabel::SetText(*text, player && player->returnReward() == 1 ? "TID_UI_SPECIAL_REWARD_DESC1"
                                                                              : "TID_UI_SPECIAL_REWARD_DESC2");
    _rewardDropItem = QDropHelper::CreateDropItem(kGiftItemId, kGiftCount);
    if (engine::RectTransform* root = itemRoot.Get())
        QGameTools::ShowNormalItem(root->GetTransform(), _rewardDropItem, 1.5f, false);
    // The grant is sent before any tap; OnClaim only displays the gift and sends no second one.
    GetEventComp().Send(
        GameEvents::UserAddItem::Create(std::make_shared<DropItem>(_rewardDropItem), ResourceSlot::ReturnReward, true));
}

void QMainReturnRewardDialog::OnClaim() {
    // A second tap while the pop runs would take the handlers again, and find none.
    if (_claimed) return;
    _claimed = true;
    auto handlers = std::make_shared<std::vector<Callback>>(ReturnClosedEvent());
    auto runHandlers = [handlers] {
        // Moving the list out before calling anything means that a second run, even one started by
        // a handler, finds it empty and repeats nothing.
        std::vector<Callback> taken = std::move(*handlers);
        handlers->clear();
        for (auto& handler : taken)
            if (handler) handler();
    };
    // Copied to a local, as the lambda may run once the dialog and its members are gone; for the
    // same reason it does not capture this.
    const DropItem gift = _rewardDropItem;
    QUIManager* manager = QUIManager::Existing();
    auto showReward = [gift, runHandlers] {
        QDropHelper::DropDict rewards;
        rewards.emplace(gift.itemId, gift);
        QCommonRewardFullScreenDialog* shown =
            DailyDialogs::ShowReward(rewards, "TID_GET_REWARD_DESC", "TID_GET_REWARD_TITLE");
        // Without the reward screen the queue still goes on.
        if (shown)
            shown->ClosedEvent.Add(runHandlers);
        else
            runHandlers();
    };
    // The pop is given showReward to run; without a manager, or when the pop returns a null or
    // false result, it is called here so that the queue is not left waiting.
    if (!manager || !manager->PopDialog(this, showReward)) showReward();
}

}  // namespace GameEvents::ui::ReturnReward

POMVALE_COMPONENT(GameEvents::ui::ReturnReward::QMainReturnRewardDialog, "GameEvents.ui.ReturnReward.QMainReturnRewardDialog",
                  QGameDialogBase)
