/*
 * Shows the chest, fills the grid with one view per reward at 1.25 scale, and plays the claim
 * sound; an unset reference skips only its own step.
 */
#include "game/home/rewards/QCommonChestRewardDialog.h"

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/home/rewards/RewardViews.h"

void QCommonChestRewardDialog::Init(const QDropHelper::DropDict& rewards) {
    if (engine::GameObject* box = chest.Get()) box->SetActive(true);
    if (engine::RectTransform* grid = rewardGrid.Get())
        RewardViews::ShowItems(grid->GetTransform(), rewards, 1.25f, true);
    PlaySound("ui_chest_claim");
}

POMVALE_COMPONENT(QCommonChestRewardDialog, "QCommonChestRewardDialog", QGameDialogBase)
