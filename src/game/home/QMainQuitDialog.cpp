/*
 * Answers the quit question: yes sends GameQuit, which QGameLogic handles, and no closes the
 * dialog.
 */
#include "game/home/QMainQuitDialog.h"

#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"

void QMainQuitDialog::OnYes() { GetEventComp().Send(GameEvents::GameQuit::Create()); }

void QMainQuitDialog::OnNo() { CloseDialog(); }

POMVALE_COMPONENT(QMainQuitDialog, "QMainQuitDialog", QGameDialogBase)
