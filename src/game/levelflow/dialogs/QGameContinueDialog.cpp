/*
 * Offers a play that is out of moves three ways on and makes sure only one of them is taken. Init
 * prices the gem offer, decides which losses to warn about and lays out the buttons. A purchase is
 * reported by an event and closes the dialog, while a video or giving up goes through EndWith,
 * which closes first and then passes the play and the answer on. The _ending flag is shared by
 * these paths: once it is set, further taps and late payment replies do nothing.
 */
#include "game/levelflow/dialogs/QGameContinueDialog.h"

#include <algorithm>
#include <string>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AdEvents.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/PurchaseEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/events/mini_garden/QMiniGardenHelper.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/dialogs/LoseTargets.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/platform/AdManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QAdData.h"
#include "game/playerdata/records/QMiniGardenData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/CommonUtilsLocalization.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// No manager counts as not being in the editor.
bool InEditor() {
    QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    return manager && manager->isEditor;
}

// Giving up would dry out a flower that the open garden has watered.
bool MiniGardenStreakAtStake() {
    QMiniGardenData* garden = QMiniGardenHelper::MiniGardenData();
    return garden && QMiniGardenHelper::IsEventOpen(true) && garden->constantWinTimes() > 0;
}

int WatchedToday(const std::string& slot) {
    QUserData* player = gamerules::Player();
    return player ? player->adData().GetWatchTimes(slot) : 0;
}

void MoveToCentre(engine::RectTransform* rect) {
    if (rect) rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
}

}  // namespace

void QGameContinueDialog::Init(std::shared_ptr<QEraseRuntimeData> runtime, Answer callback) {
    GetEventComp().Send(GameEvents::PlayAudio::Create("ui_failed"));
    _runtime = std::move(runtime);
    *_callback = std::move(callback);
    _needShowEventLoseReward = eventLoseReward && _runtime && eventLoseReward->Init(_runtime);

    // The row follows the number of continues already bought: 0 gives row 1, 4 gives row 5, and 7
    // still gives row 5.
    const int row = std::min(kLastPriceRow, (_runtime ? _runtime->ContinueTimes : 0) + 1);
    _entry = QTableManager::Instance().GetTimePriceByID(row);
    // Without a row the label shows 0, but OnPurchase refuses to sell, so nothing is given away
    // for free.
    const int price = _entry ? _entry->CostGem() : 0;
    if (gemCost) gemCost->SetText(std::to_string(price));

    const bool editor = InEditor();
    if (videoAddStepLabel) videoAddStepLabel->SetText(editor || !QGameTools::IsVideoAdd3Move() ? "+5" : "+3");
    if (!editor && _runtime) {
        _needShowMiniGardenLoseReward = MiniGardenStreakAtStake();
        QUserData* player = gamerules::Player();
        // The sale is triggered only on a near miss: at most three targets left, no continue
        // bought yet in this play, and fewer gems than the price. With a price of 90, a player
        // holding 89 gems qualifies and one holding 90 does not.
        if (_runtime->goal.GetTargetLeftCount() <= 3 && _runtime->ContinueTimes == 0 && player &&
            player->GetGems() < price)
            GetEventComp().Send(GameEvents::SuperSaleTrigger::Create());
    }
    const auto* extra = _runtime ? _runtime->extraMapData.get() : nullptr;
    // Not tied to the editor check above, so a gift is warned about there too, unlike the garden.
    if (extra && extra->candyGiftBooster())
        _needShowCandyGiftLoseReward = !extra->candyGiftBooster()->empty();

    Show(candyGiftLoseTip.Get(), false);
    if (eventLoseReward) Show(&eventLoseReward->Owner(), false);
    Show(miniGardenLoseTip.Get(), false);
    Show(targetRoot.Get(), true);
    if (_runtime && targetTemplate)
        ShowPlayTargets(*_runtime, targetTemplate.Get(), targetGrid ? &targetGrid->Owner() : nullptr);
    ShowVideoOffer(editor);
    StartRoutine(CountDown());
}

void QGameContinueDialog::ShowVideoOffer(bool inEditor) {
    // The ad logic answers at once; nobody answering is no video.
    bool visible = false;
    // The handler writes to a local by reference, so it must not be kept and called after this
    // method has returned.
    GetEventComp().Send(GameEvents::IsRewardVideoButtonVisible::Create(
        [&visible](bool shown) { visible = shown; }, "add_step"));
    const bool canWatch = visible && _runtime && _runtime->canWatchRv();
    Show(watchBtn.Get(), canWatch);
    if (moveRootVideo) Show(&moveRootVideo->Owner(), canWatch);
    Show(bg2.Get(), canWatch);
    Show(bg1.Get(), !canWatch);
    QUserData* player = gamerules::Player();
    if (moveRVLeftLabel) {
        const bool counted = !inEditor && player && player->abTestGroup() >= 2;
        if (counted) {
            auto row = QTableManager::Instance().GetAdsVideoByID("add_step");
            // With 5 videos allowed and 3 watched the label says 2. The floor at 0 covers a
            // missing row, or a count above the limit.
            const int left = std::max(0, (row ? row->MaxTimes() : 0) - WatchedToday("add_step"));
            QLocalizeLabel::SetText(*moveRVLeftLabel, "TID_CODE_VIDEO_REMAINING", left);
        }
        Show(&moveRVLeftLabel->Owner(), counted);
    }
    // Without the video half, the purchase button and its moves stand alone, so they go to the
    // middle; only x changes.
    if (!canWatch) {
        MoveToCentre(continueBtn.Get());
        MoveToCentre(moveRootBuy.Get());
    }
}

engine::Routine QGameContinueDialog::CountDown() {
    // Decoration only: nothing happens when it reaches 0.
    engine::Ref<engine::UiText> label = countDown;
    if (label) label->SetText(std::to_string(kCountDownFrom));
    co_await engine::WaitSeconds(0.2);
    // Shows 9 down to 0, one second each, so ten passes. The label is checked on each pass because
    // it may have gone during the wait.
    for (int left = kCountDownFrom; left >= 0; --left) {
        if (label) label->SetText(std::to_string(left));
        co_await engine::WaitSeconds(1.0);
    }
}

// Asks for the gems first; the play is changed only in the reply. The reply may come after the
// dialog has closed or another way on was taken, so it checks self and _ending again before it
// touches anything.
void QGameContinueDialog::OnPurchase() {
    if (_ending || !_entry) return;
    engine::Ref<QGameContinueDialog> self(this);
    auto paid = [self](bool success) {
        if (!success || !self || self->_ending) return;
        self->_ending = true;
        if (self->moveRootBuy) {
            Show(&self->moveRootBuy->Owner(), false);
            self->_moveRoot = engine::Ref<engine::GameObject>(&self->moveRootBuy->Owner());
        }
        const auto runtime = self->_runtime;
        const QMapMode mode = runtime ? runtime->mode() : QMapMode::MOVE;
        // Goes out before the count is raised, so a listener that reads ContinueTimes during the
        // send gets the number of earlier continues, matching the row that was charged.
        self->GetEventComp().Send(GameEvents::PurchaseContinue::Create(self->_entry, mode));
        if (runtime) {
            runtime->increaseContinueTimes();
            runtime->CostGemInGame(self->_entry->CostGem());
        }
        self->CloseDialog();
    };
    // The editor skips the gem check and goes straight to the successful reply.
    if (InEditor()) {
        paid(true);
        return;
    }
    GetEventComp().Send(GameEvents::UserCheckAndCostItem::Create(ItemType::GEM, _entry->CostGem(), paid,
                                                                 ResourceSlot::LevelContinue));
}

void QGameContinueDialog::OnWatch() {
    if (_watched || _ending) return;
    // Checked before any flag is set, so a tap without a ready video leaves the dialog usable and
    // the player can try again, buy or give up.
    if (!AdManager::IsRewardVideoReady()) {
        CommonUtils::Prompt("TID_UI_NO_VIDEO");
        return;
    }
    if (moveRootVideo) _moveRoot = engine::Ref<engine::GameObject>(&moveRootVideo->Owner());
    _watched = true;
    EndWith(true);
}

// Each tap spends one pending warning, in the order event, garden, gift. With all three pending,
// the fourth tap gives up; with none, the first does. Buying or watching stays possible between
// the taps, since _ending is not set until the end.
void QGameContinueDialog::OnClose() {
    if (_ending) return;
    if (_needShowEventLoseReward) {
        _needShowEventLoseReward = false;
        Show(targetRoot.Get(), false);
        if (eventLoseReward) Show(&eventLoseReward->Owner(), true);
        return;
    }
    if (_needShowMiniGardenLoseReward) {
        _needShowMiniGardenLoseReward = false;
        Show(targetRoot.Get(), false);
        Show(miniGardenLoseTip.Get(), true);
        return;
    }
    if (_needShowCandyGiftLoseReward) {
        _needShowCandyGiftLoseReward = false;
        Show(targetRoot.Get(), false);
        Show(miniGardenLoseTip.Get(), false);
        Show(candyGiftLoseTip.Get(), true);
        return;
    }
    EndWith(false);
}

void QGameContinueDialog::EndWith(bool watchAd) {
    _ending = true;
    // Both are taken as shared copies because handOver may run after the dialog is destroyed and
    // so must not use its members.
    auto runtime = _runtime;
    auto callback = _callback;
    auto handOver = [runtime, callback, watchAd] {
        QEventManager::Instance()->Send(
            GameEvents::EraseTryEndGame::Create(runtime, watchAd, [callback](bool value) {
                // The answer is moved out and the shared slot emptied before the call, so a second
                // reply, or DoCallback on the same slot, finds nothing to run. The explicit null
                // is needed because a moved-from std::function may still hold something.
                Answer answer = std::move(*callback);
                *callback = nullptr;
                if (answer) answer(value);
            }));
    };
    QUIManager* manager = dialogManager();
    // If the dialog cannot be popped, the play is handed over right away; otherwise the level
    // would wait for an answer that never comes.
    if (!manager || !manager->PopDialog(this, handOver)) handOver();
}

void QGameContinueDialog::DoCallback(bool watchVideoContinue) {
    Answer answer = std::move(*_callback);
    *_callback = nullptr;
    if (answer) answer(watchVideoContinue);
}

// A purchase hides the buy root but still records it here, so the caller gets the object that was
// used. May return null when no buy root is set.
engine::GameObject* QGameContinueDialog::GetMoveRoot() const {
    if (_moveRoot) return _moveRoot.Get();
    return moveRootBuy ? &moveRootBuy->Owner() : nullptr;
}

POMVALE_COMPONENT(QGameContinueDialog, "QGameContinueDialog", QGameDialogBase)
