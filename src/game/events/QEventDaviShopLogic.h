#pragma once

#include "game/core/base/QLogicBase.h"

// Runs the candy shop event.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QEventDaviShopLogic : public QLogicBase {};
