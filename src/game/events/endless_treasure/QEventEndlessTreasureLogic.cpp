/*
 * Registers the logic component under its namespaced name, adding no behaviour to QLogicBase.
 */
#include "game/events/endless_treasure/QEventEndlessTreasureLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(GameEvents::endless_treasure::QEventEndlessTreasureLogic, "GameEvents.endless_treasure.QEventEndlessTreasureLogic", QLogicBase)
