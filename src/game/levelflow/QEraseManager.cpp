#include "game/levelflow/QEraseManager.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QMatch3::QEraseManager, "QMatch3.QEraseManager", QComponentBase)
