/*
 * Registers QDropLogic as a component derived from QLogicBase, under that name.
 */
#include "game/home/QDropLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QDropLogic, "QDropLogic", QLogicBase)
