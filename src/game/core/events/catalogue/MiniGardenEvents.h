#pragma once

// Events of the mini garden.

#include "game/core/events/QGameEventBase.h"

namespace GameEvents {

// Open the mini-garden dialog. Sent without an event object.
struct OpenMiniGardenDialog : QGameEventBase<OpenMiniGardenDialog> {};

// A won level waters the mini garden.
struct MiniGardenGotWater : QGameEventBase<MiniGardenGotWater> {};

}  // namespace GameEvents
