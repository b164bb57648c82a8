#pragma once

#include "game/core/base/QLogicBase.h"

// Records the game's analytics events.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QBILogic : public QLogicBase {};
