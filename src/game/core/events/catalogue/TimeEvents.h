#pragma once

// Events of time and the game day.

#include "game/core/events/QGameEventBase.h"

namespace GameEvents {

// Server time became valid for the first time (from network time or from the backend's probe).
struct NetworkTimeAvailable : QGameEventBase<NetworkTimeAvailable> {};

}  // namespace GameEvents
