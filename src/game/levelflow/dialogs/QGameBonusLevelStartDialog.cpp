#include "game/levelflow/dialogs/QGameBonusLevelStartDialog.h"

#include "engine/scene/ComponentClass.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/gametools/QGameTools.h"
#include "game/levelflow/dialogs/QGameLevelStartDialog.h"
#include "game/levelflow/dialogs/StartGate.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/ui/localization/QLocalizeLabel.h"

void QGameBonusLevelStartDialog::Start() {
    QGameDialogBase::Start();
    engine::Ref<QGameBonusLevelStartDialog> self(this);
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
    if (_isStart) return;
    if (StartGate::Now() - _lastFillEnergyTime < QGameLevelStartDialog::kRefillGuardSeconds || !_levelEntry)
        return;
    if (!QGameTools::IsEnergyEnough()) {
        StartGate::OpenEnergyDialog(*this);
        return;
    }
    std::vector<std::shared_ptr<const QEraseMapData>> records;
    for (auto& record : QGameTools::LoadLevelMapDatas(_levelId)) records.push_back(std::move(record));
    _isStart = true;
    engine::Ref<QGameBonusLevelStartDialog> self(this);
    if (QEventManager* bus = QEventManager::Instance())
        bus->Send(GameEvents::ErasePlayLevel::Create(_levelId, _levelEntry->LevelFile(), records, {}, false));
    if (self) self->closeSound = ButtonSound::None;
}

POMVALE_COMPONENT(QGameBonusLevelStartDialog, "QGameBonusLevelStartDialog", QGameDialogBase)
