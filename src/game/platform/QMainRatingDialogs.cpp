/*
 * Handles the buttons of the two rating dialogs. A refusal goes through OnClose, which closes the
 * dialog and sends RateFailed, so the no buttons and closing count alike. The positive answers
 * take the dialog off with PopDialog instead and so send no RateFailed.
 */
#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/RatingEvents.h"
#include "game/platform/QMainRatingADialog.h"
#include "game/platform/QMainRatingBDialog.h"
#include "game/ui/dialogs/QDialogPush.h"
#include "game/ui/dialogs/QUIManager.h"

POMVALE_COMPONENT(QMainRatingADialog, "QMainRatingADialog", QGameDialogBase)
POMVALE_COMPONENT(QMainRatingBDialog, "QMainRatingBDialog", QGameDialogBase)

// The second question takes this one's place; no refusal is counted for leaving it.
void QMainRatingADialog::OnLoveIt() {
    QDialogPush::TryPush("otherui", "Main_Rate_B_Dialog");
    if (QUIManager* manager = QUIManager::Existing()) manager->PopDialog(this);
}

void QMainRatingADialog::OnNotReally() { OnClose(); }

void QMainRatingADialog::OnClose() {
    CloseDialog();
    GetEventComp().Send(GameEvents::RateFailed::Create());
}

void QMainRatingBDialog::OnSure() {
    GetEventComp().Send(GameEvents::UserConfirmRateApp::Create());
    // Popped directly, since OnClose would report a refusal after the player agreed.
    if (QUIManager* manager = QUIManager::Existing()) manager->PopDialog(this);
}

void QMainRatingBDialog::OnNoThanks() { OnClose(); }

void QMainRatingBDialog::OnClose() {
    CloseDialog();
    GetEventComp().Send(GameEvents::RateFailed::Create());
}
