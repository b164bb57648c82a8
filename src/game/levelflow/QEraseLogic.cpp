#include "game/levelflow/QEraseLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QMatch3::QEraseLogic, "QMatch3.QEraseLogic", QLogicBase)
