/*
 * Ties the sale's logic class to its component name and base.
 */
#include "game/platform/QSuperSaleLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QSuperSaleLogic, "QSuperSaleLogic", QLogicBase)
