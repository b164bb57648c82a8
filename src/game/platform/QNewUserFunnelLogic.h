#pragma once

#include "game/core/base/QLogicBase.h"

// Records the steps a new player passes through, from loading to the first levels.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QNewUserFunnelLogic : public QLogicBase {};
