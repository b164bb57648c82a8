/*
 * Defines the component entry for QIntroLogic, which adds nothing to QLogicBase.
 */
#include "game/home/QIntroLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QIntroLogic, "QIntroLogic", QLogicBase)
