/*
 * Listens for dialog pushes and pops and tells the main dialog to play its disappear or appear
 * animation. Both handlers ignore dialogs that are null, full screen or not of type Popup, then
 * decide by a count taken from the manager's stack.
 */
#include "game/ui/dialogs/QDialogTransitionLogic.h"

#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"

void QDialogTransitionLogic::registerEvents() {
    auto& events = GetEventComp();
    events.Listen<QUIEvents::DialogPush>([this](QUIEvents::DialogPush* event) {
        if (event) OnDialogPush(event->dialog.Get());
    });
    events.Listen<QUIEvents::DialogPop>([this](QUIEvents::DialogPop* event) {
        if (event) OnDialogPop(event->dialog.Get());
    });
}

void QDialogTransitionLogic::OnDialogPush(QGameDialogBase* dialog) {
    if (!dialog || dialog->dialogType != DialogTypes::Popup || dialog->isFullScreen()) return;
    QUIManager* manager = QUIManager::Existing();
    // The manager adds a dialog before it sends DialogPush, so 2 means this pop-up and one dialog
    // below it; a third dialog sends nothing.
    if (manager && manager->GetDialogCount() == 2)
        GetEventComp().Send(GameEvents::MainDialogPlayDisappear::Create());
}

void QDialogTransitionLogic::OnDialogPop(QGameDialogBase* dialog) {
    if (!dialog || dialog->dialogType != DialogTypes::Popup || dialog->isFullScreen()) return;
    // The popped dialog has already left the stack, so it is not counted here.
    QUIManager* manager = QUIManager::Existing();
    // Counts Popup dialogs only, so a remaining dialog of another type does not hold the event
    // back.
    if (manager && manager->GetPopDialogCount() == 0)
        GetEventComp().Send(GameEvents::MainDialogPlayAppear::Create());
}

POMVALE_COMPONENT(QDialogTransitionLogic, "QDialogTransitionLogic", QLogicBase)
