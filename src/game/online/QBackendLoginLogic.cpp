#include "game/online/QBackendLoginLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QBackendLoginLogic, "QBackendLoginLogic", QLogicBase)
