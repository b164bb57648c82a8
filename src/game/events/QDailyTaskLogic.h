#pragma once

#include "game/core/base/QLogicBase.h"

// Tracks and grants the daily tasks.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QDailyTaskLogic : public QLogicBase {};
