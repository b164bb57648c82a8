#pragma once

#include "game/core/base/QLogicBase.h"

namespace GameEvents::endless_treasure {

// Runs the endless treasure trail.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QEventEndlessTreasureLogic : public QLogicBase {};

}  // namespace GameEvents::endless_treasure
