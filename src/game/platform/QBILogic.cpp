#include "game/platform/QBILogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QBILogic, "QBILogic", QLogicBase)
