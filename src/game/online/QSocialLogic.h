#pragma once

#include "game/core/base/QLogicBase.h"

// Links the player's social account and keeps the friends list.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QSocialLogic : public QLogicBase {};
