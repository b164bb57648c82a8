/*
 * Registers the marker component, whose code is in its header.
 */
#include "game/ui/dialogs/QBackButton.h"

POMVALE_COMPONENT(QBackButton, "QBackButton", engine::Component)
