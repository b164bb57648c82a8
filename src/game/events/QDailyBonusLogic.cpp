/*
 * Declares QDailyBonusLogic as a scene component on top of QLogicBase.
 */
#include "game/events/QDailyBonusLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QDailyBonusLogic, "QDailyBonusLogic", QLogicBase)
