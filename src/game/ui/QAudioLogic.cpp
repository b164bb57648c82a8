/*
 * Registers QAudioLogic as a component based on QLogicBase.
 */
#include "game/ui/QAudioLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QAudioLogic, "QAudioLogic", QLogicBase)
