#include "game/platform/QIosIdfaLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QIosIdfaLogic, "QIosIdfaLogic", QLogicBase)
