#pragma once

#include "game/core/base/QLogicBase.h"

namespace GameEvents::tournament {

// Runs the tournament against other players and robot players.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QEventTournamentLogic : public QLogicBase {};

}  // namespace GameEvents::tournament
