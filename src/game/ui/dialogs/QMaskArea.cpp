/*
 * Registers the touch blocker with the engine as a component.
 */
#include "game/ui/dialogs/QMaskArea.h"

POMVALE_COMPONENT(QMaskArea, "QMaskArea", engine::Component)
