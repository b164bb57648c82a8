/*
 * Holds back leaving a running level until the player has confirmed, which may take several yes
 * taps. Init takes the play from the level's controller and works out which losses apply, leaving
 * a flag for each. OnYes spends one flag per tap to swap what the panel shows, and closes the
 * dialog and runs the yes action only when no flag is left. OnNo skips those steps and closes at
 * once.
 */
#include "game/levelflow/dialogs/QGameConfirmDialog.h"

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/events/mini_garden/QMiniGardenHelper.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/levelflow/QEventLoseReward.h"
#include "game/levelflow/dialogs/LoseTargets.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/playerdata/records/QMiniGardenData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Giving up would dry out a flower that the open garden has watered.
bool MiniGardenStreakAtStake() {
    QMiniGardenData* garden = QMiniGardenHelper::MiniGardenData();
    return garden && QMiniGardenHelper::IsEventOpen(true) && garden->constantWinTimes() > 0;
}

}  // namespace

void QGameConfirmDialog::Init(Action onYes, Action onNo) {
    QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    QMatch3::QEraseMapController* controller = manager ? manager->eraseController() : nullptr;
    _runtime = controller ? controller->eraseRuntime() : nullptr;
    _onYes = std::move(onYes);
    _onNo = std::move(onNo);
    // The reward panel's own Init decides whether there is an event loss to show; without a panel
    // or a play the step is skipped.
    _needShowEventLoseReward = eventLoseReward && _runtime && eventLoseReward->Init(_runtime);
    _needShowMiniGardenLoseReward = MiniGardenStreakAtStake();
    const auto* extra = _runtime ? _runtime->extraMapData.get() : nullptr;
    _needShowCandyGiftLoseReward = extra && extra->candyGiftBooster() && !extra->candyGiftBooster()->empty();
    const bool unlimited = extra && extra->isUnlimitedEnergy();
    Show(energyTip.Get(), !unlimited);
    if (energyLoseDesc) Show(&energyLoseDesc->Owner(), !unlimited);
    Show(miniGardenLoseTip.Get(), false);
    if (eventLoseReward) Show(&eventLoseReward->Owner(), false);
    Show(candyGiftLoseTip.Get(), false);
    if (_runtime)
        ShowPlayTargets(*_runtime, targetTemplate.Get(), targetGrid ? &targetGrid->Owner() : nullptr);
}

// Reuses the energy warning's label for the lose text. It is turned on again because Init or the
// event step may have hidden it, and only its y changes, so a second call gives the same result.
void QGameConfirmDialog::ShowLoseReward() {
    Show(energyTip.Get(), false);
    if (engine::UiText* label = energyLoseDesc.Get()) {
        Show(&label->Owner(), true);
        if (auto* rect = label->Owner().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, kLoseDescY});
        QLocalizeLabel::SetText(*label, "TID_UI_LOSE_REWARD");
    }
}

// With a garden and a gift at stake but no event loss, the first tap shows the garden, the second
// the gift and the third leaves. Clearing the flag before returning is what lets the next tap move
// on.
void QGameConfirmDialog::OnYes() {
    if (_needShowEventLoseReward) {
        _needShowEventLoseReward = false;
        Show(targetRoot.Get(), false);
        if (eventLoseReward) Show(&eventLoseReward->Owner(), true);
        Show(energyTip.Get(), false);
        if (energyLoseDesc) Show(&energyLoseDesc->Owner(), false);
        return;
    }
    if (_needShowMiniGardenLoseReward) {
        _needShowMiniGardenLoseReward = false;
        Show(targetRoot.Get(), false);
        Show(miniGardenLoseTip.Get(), true);
        ShowLoseReward();
        return;
    }
    if (_needShowCandyGiftLoseReward) {
        _needShowCandyGiftLoseReward = false;
        Show(targetRoot.Get(), false);
        Show(miniGardenLoseTip.Get(), false);
        Show(candyGiftLoseTip.Get(), true);
        ShowLoseReward();
        return;
    }
    // Copied to a local, as the dialog's members may be gone once it is popped. Without a manager,
    // or when the pop is refused, the action is run here so that the choice still takes effect.
    Action onYes = _onYes;
    QUIManager* manager = dialogManager();
    if (!manager || !manager->PopDialog(this, onYes))
        if (onYes) onYes();
}

void QGameConfirmDialog::OnNo() {
    Action onNo = _onNo;
    QUIManager* manager = dialogManager();
    if (!manager || !manager->PopDialog(this, onNo))
        if (onNo) onNo();
}

POMVALE_COMPONENT(QGameConfirmDialog, "QGameConfirmDialog", QGameDialogBase)
