#include "game/levelflow/QEventLoseReward.h"

#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentClass.h"
#include "game/match3/model/QEraseRuntimeData.h"

namespace QMatch3 {

// TODO(feature): the candy and tournament items.
bool QEventLoseReward::Init(const std::shared_ptr<QEraseRuntimeData>&) { return false; }

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEventLoseReward, "QMatch3.QEventLoseReward", QComponentBase)
