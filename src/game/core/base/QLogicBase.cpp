/*
 * Registers QLogicBase by name as a component class derived from QComponentBase.
 */
#include "game/core/base/QLogicBase.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QLogicBase, "QLogicBase", QComponentBase)
