#include "game/platform/QNotificationLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QNotificationLogic, "QNotificationLogic", QLogicBase)
