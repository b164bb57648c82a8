#pragma once

// Events that the analytics logic records.

#include "game/core/events/QGameEventBase.h"

namespace GameEvents {

// A server time 61 s or more away from the running clock arrived and re-anchored it ("badTime").
struct BI_BadTime : QGameEventBase<BI_BadTime> {};

}  // namespace GameEvents
