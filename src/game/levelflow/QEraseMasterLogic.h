#pragma once

#include "game/core/base/QLogicBase.h"

namespace QMatch3 {

// Runs the master levels.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QEraseMasterLogic : public QLogicBase {};

}  // namespace QMatch3
