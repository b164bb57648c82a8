#pragma once

#include "game/core/base/QLogicBase.h"

// Opens and closes the live events by their tables and the game day.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QEventControlLogic : public QLogicBase {};
