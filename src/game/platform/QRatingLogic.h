#pragma once

#include "game/core/base/QLogicBase.h"

// Asks the player to rate the game when the rules say so.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QRatingLogic : public QLogicBase {};
