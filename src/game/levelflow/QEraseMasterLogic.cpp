#include "game/levelflow/QEraseMasterLogic.h"

#include "engine/scene/ComponentClass.h"

namespace QMatch3 {

// TODO(feature): the listeners land with the level rules.
void QEraseMasterLogic::registerEvents() {}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseMasterLogic, "QMatch3.QEraseMasterLogic", QLogicBase)
