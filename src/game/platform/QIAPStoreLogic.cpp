/*
 * Registers the class as a component named QIAPStoreLogic and nothing more.
 */
#include "game/platform/QIAPStoreLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QIAPStoreLogic, "QIAPStoreLogic", QLogicBase)
