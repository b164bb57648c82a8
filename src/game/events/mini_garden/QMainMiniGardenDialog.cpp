/*
 * Fills the garden screen from the player's record when it starts, then refreshes only the
 * countdown every second. A chest tap goes from OnChestButton, which supplies the chest's
 * transform, through OnChest to ShowRewardBubble, which looks up the current flower's drop. Play
 * either returns to a level's start dialog that is already there or hands over to QEventHelper.
 */
#include "game/events/mini_garden/QMainMiniGardenDialog.h"

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Transform.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/utils/CommonUtilsTime.h"
#include "game/events/live/QEventHelper.h"
#include "game/events/mini_garden/QMiniGardenFlowers.h"
#include "game/events/mini_garden/QMiniGardenHelper.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/playerdata/records/QMiniGardenData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

void QMainMiniGardenDialog::Start() {
    QGameDialogBase::Start();
    // Hidden until a chest tap calls for it.
    if (QCommonRewardBubble* bubble = rewardBubble.Get()) bubble->Owner().SetActive(false);
    if (QMiniGardenData* garden = QMiniGardenHelper::MiniGardenData()) {
        const int flower = garden->rewardId();
        // When no flower can be shown, the waterings and the description stay untouched as well.
        if (minigarden::ShowFlower(flowers, flower)) {
            minigarden::ShowWaterings(waterLabel, flower, garden->constantWinTimes());
            auto row = QMiniGardenHelper::GetMiniGardenEntry(flower);
            if (row && eventDesc)
                QLocalizeLabel::SetText(*eventDesc, "TID_CODE_GARDEN_DESC", row->WinTimes());
        }
    }
    UpdateCountDown();
    engine::Ref<QMainMiniGardenDialog> self(this);
    CommonUtils::ScheduleTimedCallback(SceneObject(), 1.0f, [self] {
        // True ends the timer once the dialog is gone; the false below keeps it going.
        if (!self) return true;
        self->UpdateCountDown();
        return false;
    });
}

void QMainMiniGardenDialog::OnChestButton() {
    if (engine::GameObject* box = chest.Get()) OnChest(box->GetTransform());
}

void QMainMiniGardenDialog::OnChest(engine::Transform& chestTransform) {
    QMiniGardenData* garden = QMiniGardenHelper::MiniGardenData();
    // Without a garden record the flower is 0. The sound below is played whatever becomes of the
    // bubble.
    ShowRewardBubble(garden ? garden->rewardId() : 0, chestTransform.Position());
    GetEventComp().Send(GameEvents::PlayAudio::Create(ButtonSound::Button));
}

void QMainMiniGardenDialog::ShowRewardBubble(int rewardId, const glm::vec3& position) {
    QCommonRewardBubble* bubble = rewardBubble.Get();
    if (!bubble) return;
    bubble->GetTransform().SetPosition(position);
    auto row = QMiniGardenHelper::GetMiniGardenEntry(rewardId);
    // A flower without a row or a drop ends here: the bubble has been moved but gets no items.
    if (!row || row->Drop() <= 0) return;
    if (auto items = QDropHelper::GetDropItems(row->Drop(), true)) bubble->Init(*items, 1.0f);
}

void QMainMiniGardenDialog::OnPlay() {
    QUIManager* manager = dialogManager();
    // Opened from a level's start dialog: going back to it is the way to play.
    if (manager && manager->FindDialogByName("Game_Level_Start_Dialog")) {
        OnClose();
        return;
    }
    QEventHelper::PlayFromEventDialog(*this);
}

void QMainMiniGardenDialog::UpdateCountDown() {
    if (engine::UiText* label = countdownLabel.Get())
        label->SetText(QEventHelper::CountdownText(EventName::MiniGarden));
}

POMVALE_COMPONENT(QMainMiniGardenDialog, "QMainMiniGardenDialog", QGameDialogBase)
