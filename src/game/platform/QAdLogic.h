#pragma once

#include "game/core/base/QLogicBase.h"

// Shows ads when the game's rules allow and grants their rewards.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QAdLogic : public QLogicBase {};
