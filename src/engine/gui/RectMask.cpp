/*
 * Registers RectMask, whose behaviour is in its header, as a component.
 */
#include "engine/gui/RectMask.h"

POMVALE_COMPONENT(engine::RectMask, "RectMask", engine::Component)
