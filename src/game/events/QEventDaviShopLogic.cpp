/*
 * Declares QEventDaviShopLogic as a scene component on top of QLogicBase.
 */
#include "game/events/QEventDaviShopLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QEventDaviShopLogic, "QEventDaviShopLogic", QLogicBase)
