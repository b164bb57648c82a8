/*
 * Sets its element's anchored position to (40, 40) when it starts, if there is an element.
 */
#include "game/home/buttons/QRedPoint.h"

#include "engine/gui/RectTransform.h"

void QRedPoint::Start() {
    if (engine::RectTransform* rect = rectTransfrom()) rect->SetAnchoredPosition({kOffset, kOffset});
}

POMVALE_COMPONENT(QRedPoint, "QRedPoint", QComponentBase)
