/*
 * Shows the player's current level when the dialog starts and passes the play button on to
 * StartGate, along with the time of the last energy refill, which an event listener keeps current.
 */
#include "game/levelflow/special/MainSaveLilyStartDialog.h"

#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/levelflow/dialogs/StartGate.h"
#include "game/levelflow/special/DialogSkeletons.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace GameEvents {

void MainSaveLilyStartDialog::Start() {
    QGameDialogBase::Start();
    engine::Ref<MainSaveLilyStartDialog> self(this);
    // The listener holds a Ref instead of a bare this, so a refill event that comes after the
    // dialog is gone does nothing.
    GetEventComp().Listen<GameEvents::FillEnergy>([self](GameEvents::FillEnergy*) {
        if (self) self->_lastFillEnergyTime = StartGate::Now();
    });
    DrawSkeletonsOverCanvas(Owner());
    QGameRuntime* runtime = QGameRuntime::Existing();
    // Without a runtime or user data the level falls back to 0, and Init still fills both labels
    // with it.
    Init(runtime && runtime->UserData() ? runtime->UserData()->GetLevel() : 0);
}

void MainSaveLilyStartDialog::Init(int levelId) {
    _levelId = levelId;
    _levelEntry = QTableManager::Instance().GetLevelByID(levelId);
    if (titleLabel) QLocalizeLabel::SetText(*titleLabel, "TID_CODE_LEVEL_TITLE", levelId);
    if (descLabel) QLocalizeLabel::SetText(*descLabel, "TID_CODE_SAVE_LILY_OPEN", levelId);
}

void MainSaveLilyStartDialog::OnStart() {
    StartGate::PlayLevel(*this, _levelId, _levelEntry.get(), _lastFillEnergyTime, _isStart);
}

}  // namespace GameEvents

POMVALE_COMPONENT(GameEvents::MainSaveLilyStartDialog, "GameEvents.MainSaveLilyStartDialog", QGameDialogBase)
