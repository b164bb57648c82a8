/*
 * Decides whether a tap on play starts the level or leads to the energy pop-up. PlayLevel checks
 * the caller's flag, the refill guard and the level row, then the energy; short of energy, it
 * hides the dialog until the pop-up closes.
 */
#include "game/levelflow/dialogs/StartGate.h"

#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/gametools/QGameTools.h"
#include "game/levelflow/dialogs/QGameLevelStartDialog.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"

namespace StartGate {

// Zero while there is no world.
double Now() {
    return engine::World::HasCurrent() ? engine::World::Current().GetTime().TimeSinceStart() : 0.0;
}

void OpenEnergyDialog(QGameDialogBase& dialog) {
    engine::Ref<QGameDialogBase> self(&dialog);
    // Kept alive, and out of reach of taps once its close clip has played.
    dialog.Disappear(
        [self] {
            if (self) self->SetVisible(false);
        },
        false);
    QUIManager* manager = QUIManager::Instance();
    QGameDialogBase* energy = manager ? manager->PushDialog("otherui", "Game_Energy") : nullptr;
    auto showAgain = [self] {
        if (!self) return;
        self->SetVisible(true);
        self->Appear({});
    };
    // Without a pop-up no close event would ever bring the dialog back, so it reappears at once.
    if (energy)
        energy->ClosedEvent.Add(showAgain);
    else
        showAgain();
}

void PlayLevel(QGameDialogBase& dialog, int levelId, const QTableLevel::Entry* levelEntry,
               double lastFillEnergyTime, bool& isStart) {
    if (isStart) return;
    // The guard ends exactly at kRefillGuardSeconds: a tap at that moment passes, an earlier one
    // is dropped.
    if (Now() - lastFillEnergyTime < QGameLevelStartDialog::kRefillGuardSeconds || !levelEntry) return;
    if (!QGameTools::IsEnergyEnough()) {
        OpenEnergyDialog(dialog);
        return;
    }
    std::vector<std::shared_ptr<const QEraseMapData>> records;
    for (auto& record : QGameTools::LoadLevelMapDatas(levelId)) records.push_back(std::move(record));
    // The flag is the caller's own, set before the event goes out, so a second tap during the
    // handlers stops at the first check.
    isStart = true;
    engine::Ref<QGameDialogBase> self(&dialog);
    const std::string levelFile = levelEntry->LevelFile();
    if (QEventManager* bus = QEventManager::Instance())
        bus->Send(GameEvents::ErasePlayLevel::Create(levelId, levelFile, records, {}, false));
    // Checked through the Ref, as a handler of the event may already have destroyed the dialog.
    if (self) self->closeSound = ButtonSound::None;
}

}  // namespace StartGate
