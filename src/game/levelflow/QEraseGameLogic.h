#pragma once

#include "game/core/base/QLogicBase.h"

namespace QMatch3 {

// Chooses how a level starts and prepares its play.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QEraseGameLogic : public QLogicBase {};

}  // namespace QMatch3
