/*
 * Shows the flower being grown, its waterings and a countdown refreshed every second, and lets a
 * tap swap the level dialog for the garden. The first Init wins: a dialog that fills the panel
 * before Start keeps its own numbers, and Start's call with the live record then does nothing.
 * AddWater counts on from those numbers on the panel alone and leaves the player record untouched.
 */
#include "game/events/mini_garden/QMiniGardenEventInfo.h"

#include <stdexcept>

#include "base/Log.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/utils/CommonUtilsTime.h"
#include "game/events/live/QEventHelper.h"
#include "game/events/mini_garden/QMiniGardenFlowers.h"
#include "game/events/mini_garden/QMiniGardenHelper.h"
#include "game/levelflow/dialogs/QStartDialogBase.h"
#include "game/playerdata/records/QMiniGardenData.h"
#include "game/ui/dialogs/QUIManager.h"

void QMiniGardenEventInfo::Start() {
    QComponentBase::Start();
    if (QMiniGardenData* garden = QMiniGardenHelper::MiniGardenData())
        Init(garden->rewardId(), garden->constantWinTimes());
    UpdateCountDown();
    engine::Ref<QMiniGardenEventInfo> self(this);
    // The callback holds a Ref and tests it before use, because a tick may come after the panel is
    // gone; only then does it return true.
    CommonUtils::ScheduleTimedCallback(SceneObject(), 1.0f, [self] {
        if (!self) return true;
        self->UpdateCountDown();
        return false;
    });
}

void QMiniGardenEventInfo::Init(int rewardId, int constantWinTimes) {
    if (_isInited) return;
    _isInited = true;
    _rewardId = rewardId;
    _constantWinTimes = constantWinTimes;
    // The label is written only when the number picked a flower: with 3 flowers, number 4 leaves
    // flowers and label as they were.
    if (minigarden::ShowFlower(flowers, rewardId))
        minigarden::ShowWaterings(waterLabel, rewardId, constantWinTimes);
}

bool QMiniGardenEventInfo::AddWater() {
    ++_constantWinTimes;
    auto row = QMiniGardenHelper::GetMiniGardenEntry(_rewardId);
    if (!row) return false;
    GetEventComp().Send(GameEvents::PlayAudio::Create(ButtonSound::Button));
    PlayAnimation(kWaterClip);
    minigarden::ShowWaterings(waterLabel, _rewardId, _constantWinTimes);
    // Equality, not at least: with 5 needed, the step from 4 to 5 gives true and a further one to
    // 6 gives false, so the filling is reported once.
    return _constantWinTimes == row->WinTimes();
}

void QMiniGardenEventInfo::OnClick() {
    QUIManager* manager = QUIManager::Existing();
    auto* start = manager ? dynamic_cast<QStartDialogBase*>(manager->GetTop()) : nullptr;
    if (!start) return;
    // The Ref lets the closing handler find out whether the level dialog still exists when the
    // garden closes.
    engine::Ref<QGameDialogBase> level(start);
    start->Disappear({}, false);
    try {
        QGameDialogBase* garden = manager->PushDialog("otherui", "Main_Mini_Garden_Dialog");
        if (garden)
            garden->ClosedEvent.Add([level] {
                if (level) level->Appear({});
            });
    } catch (const std::invalid_argument& error) {
        base::Log::Error(std::string("The mini garden cannot be shown: ") + error.what());
        // The start dialog has already stepped aside, and a push that throws leaves no closing
        // handler to bring it back.
        start->Appear({});
    }
}

void QMiniGardenEventInfo::UpdateCountDown() {
    if (engine::UiText* label = countdownLabel.Get())
        label->SetText(QEventHelper::CountdownText(EventName::MiniGarden));
}

POMVALE_COMPONENT(QMiniGardenEventInfo, "QMiniGardenEventInfo", QComponentBase)
