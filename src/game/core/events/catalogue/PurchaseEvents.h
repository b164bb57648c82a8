#pragma once

// Events of purchases and the super sale.

#include "game/core/events/QGameEventBase.h"

namespace GameEvents {

// Start the store service (sent once start-up loading is done).
struct IapInit : QGameEventBase<IapInit> {};

}  // namespace GameEvents
