/*
 * Registers the two raycast filters, implemented in their headers, as components.
 */
#include "engine/gui/RaycastHole.h"
#include "engine/gui/RaycastRejectAll.h"

POMVALE_COMPONENT(engine::RaycastHole, "RaycastHole", engine::Component)
POMVALE_COMPONENT(engine::RaycastRejectAll, "RaycastRejectAll", engine::Component)
