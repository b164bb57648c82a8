#pragma once

#include "game/core/base/QLogicBase.h"

// Grants the daily bonus.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QDailyBonusLogic : public QLogicBase {};
