/*
 * Declares QEventControlLogic as a scene component on top of QLogicBase.
 */
#include "game/events/QEventControlLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QEventControlLogic, "QEventControlLogic", QLogicBase)
