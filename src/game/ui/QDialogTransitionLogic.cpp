/*
 * Registers QDialogTransitionLogic as a component based on QLogicBase.
 */
#include "game/ui/QDialogTransitionLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QDialogTransitionLogic, "QDialogTransitionLogic", QLogicBase)
