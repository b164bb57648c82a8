#include "game/home/QGameLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QGameLogic, "QGameLogic", QLogicBase)
