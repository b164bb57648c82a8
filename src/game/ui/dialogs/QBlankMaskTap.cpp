/*
 * Hands a tap on the mask to the dialog manager, or drops it when none exists.
 */
#include "game/ui/dialogs/QBlankMaskTap.h"

#include "game/ui/dialogs/QUIManager.h"

void QBlankMaskTap::OnPointerClick(engine::PointerEventData&) {
    if (QUIManager* manager = QUIManager::Existing()) manager->OnTouchBlankMask();
}

POMVALE_COMPONENT(QBlankMaskTap, "QBlankMaskTap", engine::Component)
