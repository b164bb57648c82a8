/*
 * Declares QDailyTaskLogic as a scene component on top of QLogicBase.
 */
#include "game/events/QDailyTaskLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QDailyTaskLogic, "QDailyTaskLogic", QLogicBase)
