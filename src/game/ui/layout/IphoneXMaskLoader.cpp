/*
 * Registers the component under its name; its behaviour is inline in the header.
 */
#include "game/ui/layout/IphoneXMaskLoader.h"

POMVALE_COMPONENT(IphoneXMaskLoader, "IphoneXMaskLoader", engine::Component)
