/*
 * Registers the component with base QComponentBase; its behaviour is inline in the header.
 */
#include "game/ui/widgets/QAnimationEvent.h"

POMVALE_COMPONENT(QAnimationEvent, "QAnimationEvent", QComponentBase)
