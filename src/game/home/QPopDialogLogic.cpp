#include "game/home/QPopDialogLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QPopDialogLogic, "QPopDialogLogic", QLogicBase)
