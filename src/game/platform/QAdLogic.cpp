/*
 * Only registers the class as a component; it adds no behaviour.
 */
#include "game/platform/QAdLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QAdLogic, "QAdLogic", QLogicBase)
