/*
 * Closes the page sign when its opening has finished, unless a close is already running.
 */
#include "game/levelflow/dialogs/QGameNextPageDialog.h"

#include "engine/scene/ComponentClass.h"

void QGameNextPageDialog::OnAppearFinished() {
    QGameDialogBase::OnAppearFinished();
    if (!isClosing()) CloseDialog();
}

POMVALE_COMPONENT(QGameNextPageDialog, "QGameNextPageDialog", QGameDialogBase)
