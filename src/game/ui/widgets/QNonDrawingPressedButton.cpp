/*
 * Registers the button; its press callback is inline in the header.
 */
#include "game/ui/widgets/QNonDrawingPressedButton.h"

POMVALE_COMPONENT(QNonDrawingPressedButton, "QNonDrawingPressedButton", engine::Button)
