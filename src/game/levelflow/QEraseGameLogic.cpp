#include "game/levelflow/QEraseGameLogic.h"

#include "engine/scene/ComponentClass.h"

namespace QMatch3 {

// TODO(feature): the listeners land with the level rules.
void QEraseGameLogic::registerEvents() {}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseGameLogic, "QMatch3.QEraseGameLogic", QLogicBase)
