/*
 * Yes hands the callback on with GotoAppSetting and leaves the answer to its listener; no and
 * closing answer false themselves.
 */
#include "game/platform/QMainIdfaGuidDialog.h"

#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AdEvents.h"

void QMainIdfaGuidDialog::OnYes() {
    GetEventComp().Send(GameEvents::GotoAppSetting::Create(callback));
    CloseDialog();
}

void QMainIdfaGuidDialog::OnNo() {
    if (callback) callback(false);
    CloseDialog();
}

POMVALE_COMPONENT(QMainIdfaGuidDialog, "QMainIdfaGuidDialog", QGameDialogBase)
