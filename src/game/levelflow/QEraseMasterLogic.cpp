#include "game/levelflow/QEraseMasterLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QMatch3::QEraseMasterLogic, "QMatch3.QEraseMasterLogic", QLogicBase)
