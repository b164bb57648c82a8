/*
 * Defines the component entry for QIntroMask, whose methods are inline.
 */
#include "game/home/QIntroMask.h"

POMVALE_COMPONENT(QIntroMask, "QIntroMask", QComponentBase)
