#include "game/levelflow/QEraseGameLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QMatch3::QEraseGameLogic, "QMatch3.QEraseGameLogic", QLogicBase)
