/*
 * Fills a confirmation dialog from an ad slot's table row and hands the player's choice back to
 * the caller. Init stores the callback, then sets the texts, the remaining count and the reward
 * preview; Reply, reached from OnWatch and OnClose, closes the dialog and runs the callback at
 * most once.
 */
#include "game/shop/ads/QMainRewardVideoDialog.h"

#include <algorithm>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/gametools/QGameTools.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QAdData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

void QMainRewardVideoDialog::Init(const std::string& slot, Answer callback) {
    *_callback = std::move(callback);
    // The callback is stored before the look-up, so Reply still reaches the caller when the slot
    // has no row.
    auto row = QTableManager::Instance().GetAdsVideoByID(slot);
    if (!row) return;
    if (title) QLocalizeLabel::SetText(*title, row->Title());
    if (desc) QLocalizeLabel::SetText(*desc, row->Desc());
    if (row->MaxTimes() <= 0) {
        if (remain) remain->Owner().SetActive(false);
        return;
    }
    QGameRuntime* runtime = QGameRuntime::Existing();
    QUserData* player = runtime ? runtime->UserData().get() : nullptr;
    const QAdData* ads = player ? &player->adData() : nullptr;
    if (remain) {
        remain->Owner().SetActive(true);
        // With a limit of 5, 2 views leave 3; 6 views clamp to 0 instead of -1, and no player data
        // counts as 0 views.
        const int left = std::max(0, row->MaxTimes() - (ads ? ads->GetWatchTimes(slot) : 0));
        QLocalizeLabel::SetText(*remain, "TID_CODE_VIDEO_REMAINING", left);
    }
    if (!rewardGrid) return;
    CommonUtils::RemoveAllChildren(rewardGrid->Owner().GetTransform());
    const int scale = slot == QAdData::kGemSlot && ads ? ads->gemRvScale() : 1;
    DropItem item;
    item.itemId = row->ItemId();
    item.count = row->RewardCount() * scale;
    QGameTools::ShowNormalItem(rewardGrid->Owner().GetTransform(), item, kRewardScale, false);
}

void QMainRewardVideoDialog::Reply(bool watch) {
    if (_clicked) return;
    _clicked = true;
    // The lambda shares the callback's holder and never touches this, so it can run after the
    // dialog is gone.
    auto callback = _callback;
    auto answer = [callback, watch] {
        Answer reply = std::move(*callback);
        *callback = nullptr;
        if (reply) reply(watch);
    };
    QUIManager* manager = dialogManager();
    // Without a manager, or when the pop returns false, the answer runs here at once.
    if (!manager || !manager->PopDialog(this, answer)) answer();
}

POMVALE_COMPONENT(QMainRewardVideoDialog, "QMainRewardVideoDialog", QGameDialogBase)
