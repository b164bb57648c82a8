#include "game/playerdata/QUserDataLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QUserDataLogic, "QUserDataLogic", QLogicBase)
