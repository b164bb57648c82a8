#pragma once

#include "game/core/base/QLogicBase.h"

// Plans the local notifications when the game pauses.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QNotificationLogic : public QLogicBase {};
