#include "game/platform/QNewUserFunnelLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QNewUserFunnelLogic, "QNewUserFunnelLogic", QLogicBase)
