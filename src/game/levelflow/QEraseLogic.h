#pragma once

#include "game/core/base/QLogicBase.h"

namespace QMatch3 {

// Runs the life of one level from its start to its end.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QEraseLogic : public QLogicBase {};

}  // namespace QMatch3
