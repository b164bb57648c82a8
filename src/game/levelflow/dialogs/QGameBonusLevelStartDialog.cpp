/*
 * Prepares a bonus level by its id and hands it to StartGate when the player taps start. Init must
 * run before OnStart, which passes on the id and table entry stored there. Start records the time
 * of each energy refill, which goes to StartGate too.
 */
#include "game/levelflow/dialogs/QGameBonusLevelStartDialog.h"

#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/levelflow/dialogs/StartGate.h"
#include "game/ui/localization/QLocalizeLabel.h"

void QGameBonusLevelStartDialog::Start() {
    QGameDialogBase::Start();
    engine::Ref<QGameBonusLevelStartDialog> self(this);
    // The listener checks the reference first, as the dialog may be gone when the event arrives.
    GetEventComp().Listen<GameEvents::FillEnergy>([self](GameEvents::FillEnergy*) {
        if (self) self->_lastFillEnergyTime = StartGate::Now();
    });
}

void QGameBonusLevelStartDialog::Init(int levelId) {
    _levelId = levelId;
    if (levelStr) QLocalizeLabel::SetText(*levelStr, "TID_CODE_LEVEL_TITLE", levelId);
    _levelEntry = QTableManager::Instance().GetLevelByID(levelId);
}

void QGameBonusLevelStartDialog::OnStart() {
    StartGate::PlayLevel(*this, _levelId, _levelEntry.get(), _lastFillEnergyTime, _isStart);
}

POMVALE_COMPONENT(QGameBonusLevelStartDialog, "QGameBonusLevelStartDialog", QGameDialogBase)
