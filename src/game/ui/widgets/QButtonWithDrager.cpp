/*
 * Registers the component with base engine::Button; its drag handling is inline in the header.
 */
#include "game/ui/widgets/QButtonWithDrager.h"

POMVALE_COMPONENT(QButtonWithDrager, "QButtonWithDrager", engine::Button)
