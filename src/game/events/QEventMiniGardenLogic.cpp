/*
 * Declares QEventMiniGardenLogic as a scene component on top of QLogicBase.
 */
#include "game/events/QEventMiniGardenLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QEventMiniGardenLogic, "QEventMiniGardenLogic", QLogicBase)
