/*
 * Registers the highlight marker as a component under its class name.
 */
#include "game/home/intro/QIntroHighlight.h"

POMVALE_COMPONENT(QIntroHighlight, "QIntroHighlight", QComponentBase)
