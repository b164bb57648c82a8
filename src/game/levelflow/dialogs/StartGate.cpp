#include "game/levelflow/dialogs/StartGate.h"

#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"

namespace StartGate {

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
    if (energy)
        energy->ClosedEvent.Add(showAgain);
    else
        showAgain();
}

}  // namespace StartGate
